#pragma once

#include "client/world/controls/PlayerInputCompoment.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/input/PointerHandlers.h"

#include <map>

namespace client {

class CaptorsCompoment;
struct SensitivityCfg;

// The match's full-screen touch area: a drag turns the current camera, a tap attacks for a living seeker.
class TouchCompoment final : public Component, public PressHandler, public DragHandler {
public:
    static constexpr float CurScreenWidth = 1920;

    static void Describe(TypeBuilder<TouchCompoment>& type);

    struct SensitivityInfo {
        float xlock = 0;
        float ylock = 0;
        float xnolock = 0;
        float ynolock = 0;
    };

    // From the stored setting and the drag row of the sensitivity table.
    void SetSensitivity();
    const SensitivityInfo& Sensitivity() const { return m_sensitivityInfo; }
    // The corner at the bottom right, where a tap never attacks.
    Vec2 NoHitRect() const { return m_nohitRect; }

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;
    bool DragsAtOnce() const override { return true; }

    // Set in the layout: the buttons beside the touch area.
    Handle<RectTransform> NoTouchRect;

private:
    void OnFirstFrame() override;
    void OnDestroyed() override;
    bool CanHit();

    Vec2 m_tempNoEditor{0};
    float m_leftDistance = 0;
    float m_screenWidth = 0;
    float m_screenHeight = 0;
    Vec2 m_pressPoint{0};
    Vec2 m_hitRectMin{0};
    Vec2 m_hitRectMax{0};
    Handle<PlayerInputCompoment> m_inputCompoment;
    Handle<CaptorsCompoment> m_captorsCompoment;
    Handle<BaseEntity> m_mainPlayer;
    Vec2 m_nohitRect{572, 353};
    SensitivityInfo m_sensitivityInfo;
    // The first row of the sensitivity table, and a map of touches: taken or made, and never read.
    const SensitivityCfg* m_cfgpc = nullptr;
    std::map<int, Vec2> m_touchDic;
    bool m_setUp = false;
};

} // namespace client
