/*
 * The handle's start runs from 0 to 1 less its shown size as the value runs from 0 to 1; drawing
 * multiplies by that room, and dragging divides by it.
 */
#include "engine/ui/controls/Scrollbar.h"

#include <cmath>

namespace engine {

void Scrollbar::Describe(TypeBuilder<Scrollbar>& type)
{
    type.Field("size", &Scrollbar::m_size).Field("steps", &Scrollbar::m_steps);
}

void Scrollbar::SetHandleSize(float share)
{
    m_size = Clamp01(share);
    ShowValue();
}

void Scrollbar::OnPointerDown(const PointerEventData& event)
{
    TrackControl::OnPointerDown(event);
    // A press beside the handle brings the handle's middle there.
    m_grip = PointerFraction(event).value_or(0) - Value() * (1 - ShownSize());
    // With a value of 0 and a size of 0.2, a press at 0.9 lies outside the handle; the grip
    // becomes 0.1 and the value (0.9 - 0.1) / 0.8 = 1.
    if (m_grip < 0 || m_grip > ShownSize()) {
        m_grip = ShownSize() / 2;
        OnDrag(event);
    }
}

void Scrollbar::OnDrag(const PointerEventData& event)
{
    const std::optional<float> fraction = PointerFraction(event);
    // A handle that fills the track has no room to move, and the division would be by zero.
    if (fraction && IsInteractable() && ShownSize() < 1)
        SetValue((*fraction - m_grip) / (1 - ShownSize()));
}

float Scrollbar::Constrain(float value) const
{
    const auto intervals = static_cast<float>(m_steps - 1);
    // Five steps make four intervals, so 0.3 rounds to 0.25.
    return m_steps > 1 ? std::round(Clamp01(value) * intervals) / intervals : Clamp01(value);
}

void Scrollbar::ShowValue()
{
    const float start = Value() * (1 - ShownSize());
    if (RectTransform* handle = GetHandle())
        Span(*handle, start, start + ShownSize());
}

void Scrollbar::OnMove(IVec2 direction)
{
    constexpr int KeySteps = 10;
    // A stepped bar moves by a whole interval, since a smaller move could be rounded back.
    SetValue(Value() + StepOf(direction) / static_cast<float>(m_steps > 1 ? m_steps - 1 : KeySteps));
}

float Scrollbar::ShownSize() const
{
    constexpr float SmallestToGrab = 0.05f;
    return std::max(m_size, SmallestToGrab);
}

std::optional<float> Scrollbar::PointerFraction(const PointerEventData& event) const
{
    const RectTransform* track = GetHandle() ? GetHandle()->ParentRect() : nullptr;
    return track ? FractionAt(*track, event.position) : std::nullopt;
}

} // namespace engine
