#pragma once

#include "engine/ui/UiEvent.h"
#include "engine/ui/controls/Selectable.h"

#include <optional>

namespace engine {

// The way in which the value grows.
enum class TrackDirection { Right, Left, Up, Down };

constexpr std::string_view EnumNames(TrackDirection)
{
    return "Right Left Up Down";
}

// A value that is set by moving a handle along its parent rectangle, the track.
class TrackControl : public Selectable, public DragHandler {
public:
    static void Describe(TypeBuilder<TrackControl>& type);

    float Value() const { return m_value; }
    // Announces a value that differs, whoever set it.
    void SetValue(float value);
    void SetValueSilently(float value);
    UiEvent<float>& ValueChanged() { return m_valueChanged; }

    bool DragsAtOnce() const override { return true; }

protected:
    // The nearest value that is allowed.
    virtual float Constrain(float value) const = 0;
    // Moves the parts to where the value puts them.
    virtual void ShowValue() = 0;

    RectTransform* GetHandle() const { return m_handle.Get(); }
    // Where the pointer is along the track: 0 at the end of the least value, 1 at the other.
    std::optional<float> FractionAt(const RectTransform& track, Vec2 screen) const;
    // Anchors a part to that stretch of its parent. Its anchors across the track stay.
    void Span(RectTransform& part, float from, float to) const;
    // 1 for an arrow key towards greater values, -1 for the opposite one, 0 for those across.
    float StepOf(IVec2 direction) const;

    void OnEnabled() override;

private:
    UiAxis Along() const;
    bool IsReversed() const;

    Handle<RectTransform> m_handle;
    TrackDirection m_direction = TrackDirection::Right;
    float m_value = 0;
    UiEvent<float> m_valueChanged;
};

} // namespace engine
