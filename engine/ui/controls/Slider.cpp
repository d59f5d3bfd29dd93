/*
 * Maps a value between m_min and m_max to a place along a track, and back. A press or drag becomes
 * a fraction of the track, then a value for SetValue, which calls Constrain and ShowValue; arrow
 * keys go the same way in steps.
 */
#include "engine/ui/controls/Slider.h"

#include <cmath>

namespace engine {

void Slider::Describe(TypeBuilder<Slider>& type)
{
    type.Field("fill", &Slider::m_fill)
        .Field("min", &Slider::m_min)
        .Field("max", &Slider::m_max)
        .Field("wholeNumbers", &Slider::m_wholeNumbers);
}

void Slider::SetRange(float min, float max)
{
    m_min = min;
    m_max = max;
    // Fits the value to the new range, and moves the parts even if the value stays the same.
    SetValue(Value());
}

void Slider::OnPointerDown(const PointerEventData& event)
{
    TrackControl::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEventData& event)
{
    const RectTransform* part = GetHandle() ? GetHandle() : m_fill.Get();
    const RectTransform* track = part ? part->ParentRect() : &GetRect();
    if (!IsInteractable() || !track)
        return;
    if (const std::optional<float> fraction = FractionAt(*track, event.position))
        SetValue(Lerp(m_min, m_max, *fraction));
}

float Slider::Constrain(float value) const
{
    const float clamped = value > m_min ? std::min(value, m_max) : m_min;
    return m_wholeNumbers ? std::round(clamped) : clamped;
}

void Slider::ShowValue()
{
    // An empty range shows as 0 instead of dividing by zero. From 10 to 20, a value of 15 gives
    // 0.5.
    const float fraction = m_max > m_min ? Clamp01((Value() - m_min) / (m_max - m_min)) : 0;
    if (m_fill)
        Span(*m_fill, 0, fraction);
    if (RectTransform* handle = GetHandle())
        Span(*handle, fraction, fraction);
}

void Slider::OnMove(IVec2 direction)
{
    constexpr float KeySteps = 10;
    // From 0 to 1 a key moves the value by 0.1.
    SetValue(Value() + StepOf(direction) * (m_wholeNumbers ? 1 : (m_max - m_min) / KeySteps));
}

} // namespace engine
