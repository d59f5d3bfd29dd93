#pragma once

#include "engine/scene/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/input/PointerHandlers.h"

namespace client {

using namespace engine;

// An on-screen stick that writes the move axes or the turn axes. Its base and knob are both children of the
// stick's own rectangle.
class JoyStickCtr final : public Component, public PressHandler, public DragHandler {
public:
    enum class JoyType { Pos, Rotation };

    static void Describe(TypeBuilder<JoyStickCtr>& type);

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    bool DragsAtOnce() const override { return true; }

    Handle<RectTransform> joy;
    Handle<RectTransform> stick;
    JoyType joyType = JoyType::Pos;
    float rotateSpeed = 2;
    float moveSpeed = 2;

private:
    // Once the layout has given the stick its parts.
    void OnFirstFrame() override;
    // Where the pointer is, in the plane of the base and the knob.
    std::optional<Vec2> InPlane(Vec2 screen) const;

    float m_radius = 0;
    Vec2 m_basePosition{0};
    Vec2 m_lastdragpos{0};
    float m_leftdis = 0;
};

constexpr std::string_view EnumNames(JoyStickCtr::JoyType)
{
    return "Pos Rotation";
}

} // namespace client
