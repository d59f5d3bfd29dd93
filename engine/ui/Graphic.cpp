/*
 * Caches a graphic's quads and animates its tint. GetQuads rebuilds when asked for another scale
 * than the last, and InvalidateQuads forces that by setting the stored scale to 0. The tint stays
 * out of the quads, so a fade does not rebuild them.
 */
#include "engine/ui/Graphic.h"

#include "engine/base/Time.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/DisplayList.h"
#include "engine/ui/layout/Layout.h"

#include <utility>

namespace engine {

void Graphic::Describe(TypeBuilder<Graphic>& type)
{
    type.Field("color", &Graphic::m_color)
        .Field("catchesPointer", &Graphic::m_catchesPointer)
        .Field("clipped", &Graphic::m_clipped);
}

void Graphic::FadeTint(const Color& tint, float seconds)
{
    StopRoutine(m_fade);
    m_fadeTarget = tint;
    if (seconds > 0 && IsRunning() && tint != m_tint)
        m_fade = StartRoutine(Fade(seconds));
    else
        SetForDisplay(m_tint, tint);
}

float Graphic::PixelsPerUnit() const
{
    const Canvas* root = Canvas::RootOf(Owner());
    return root ? root->PixelsPerUnit() : 1;
}

const Quads& Graphic::GetQuads(float pixelsPerUnit)
{
    Layout::Update();
    if (std::exchange(m_builtFor, pixelsPerUnit) != pixelsPerUnit) {
        m_quads.Clear();
        BuildQuads(m_quads);
    }
    return m_quads;
}

void Graphic::InvalidateQuads()
{
    m_builtFor = 0;
    InvalidateDisplay();
}

void Graphic::OnDisabled()
{
    Widget::OnDisabled();
    // Ends a running fade at its target, so that the graphic does not return half faded.
    FadeTint(m_fadeTarget, 0);
}

void Graphic::Display(DisplayState& state)
{
    state.graphic = this;
}

Routine Graphic::Fade(float seconds)
{
    const Color from = m_tint;
    // Counting one frame from the start makes the first step visible: with frames of 0.25 s, a
    // fade of 1 s shows 1/4, 2/4, 3/4, then the target.
    float elapsed = Time::Delta();
    while (elapsed < seconds) {
        SetForDisplay(m_tint, Lerp(from, m_fadeTarget, elapsed / seconds));
        co_await NextFrame();
        elapsed += Time::Delta();
    }
    SetForDisplay(m_tint, m_fadeTarget);
}

} // namespace engine
