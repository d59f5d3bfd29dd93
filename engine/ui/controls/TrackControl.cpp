/*
 * Holds a value and relates it to a direction along a track. Both setters pass the value through
 * the derived class's Constrain and then call ShowValue. FractionAt, Span and StepOf do the
 * mirroring for Left and Down, so derived classes can reckon as if the value grew to the right or
 * upwards.
 */
#include "engine/ui/controls/TrackControl.h"

namespace engine {

void TrackControl::Describe(TypeBuilder<TrackControl>& type)
{
    type.Field("handle", &TrackControl::m_handle)
        .Field("direction", &TrackControl::m_direction)
        .Field("value", &TrackControl::m_value)
        .Field("onValueChanged", &TrackControl::m_valueChanged);
}

void TrackControl::SetValue(float value)
{
    const float before = m_value;
    SetValueSilently(value);
    // Compared after constraining, so dragging on past the end of the range announces nothing
    // more.
    if (m_value != before)
        m_valueChanged(m_value);
}

void TrackControl::SetValueSilently(float value)
{
    m_value = Constrain(value);
    ShowValue();
}

std::optional<float> TrackControl::FractionAt(const RectTransform& track, Vec2 screen) const
{
    const std::optional<Vec2> local = track.ScreenToLocal(screen);
    const Rect rect = track.LocalRect();
    if (!local || rect.Size()[Along()] <= 0)
        return std::nullopt;
    // On a track 200 long, a pointer 50 along gives 0.25, or 0.75 if reversed. Beyond the ends it
    // falls outside 0 to 1.
    const float fraction = (*local - rect.min)[Along()] / rect.Size()[Along()];
    return IsReversed() ? 1 - fraction : fraction;
}

void TrackControl::Span(RectTransform& part, float from, float to) const
{
    Vec2 min = part.AnchorMin();
    Vec2 max = part.AnchorMax();
    // Mirroring swaps the ends too, which keeps min below max: 0 to 0.3 becomes 0.7 to 1.
    min[Along()] = IsReversed() ? 1 - to : from;
    max[Along()] = IsReversed() ? 1 - from : to;
    part.SetAnchors(min, max);
}

float TrackControl::StepOf(IVec2 direction) const
{
    return static_cast<float>(IsReversed() ? -direction[Along()] : direction[Along()]);
}

void TrackControl::OnEnabled()
{
    Selectable::OnEnabled();
    SetValueSilently(m_value);
}

UiAxis TrackControl::Along() const
{
    return m_direction == TrackDirection::Right || m_direction == TrackDirection::Left ? AxisX : AxisY;
}

bool TrackControl::IsReversed() const
{
    return m_direction == TrackDirection::Left || m_direction == TrackDirection::Down;
}

} // namespace engine
