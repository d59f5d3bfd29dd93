#pragma once

#include "engine/ui/Quads.h"
#include "engine/ui/Widget.h"

namespace engine {

// A widget that is drawn, and that the pointer can hit, even when it is fully transparent.
class Graphic : public Widget {
public:
    static void Describe(TypeBuilder<Graphic>& type);

    const Color& GetColor() const { return m_color; }
    void SetColor(const Color& color) { SetForQuads(m_color, color); }

    // Multiplies everything drawn, on top of the colour. Controls show their state with it.
    const Color& Tint() const { return m_tint; }
    void FadeTint(const Color& tint, float seconds);
    void FadeAlpha(float alpha, float seconds) { FadeTint(m_fadeTarget.WithAlpha(alpha), seconds); }

    bool CatchesPointer() const { return m_catchesPointer; }
    void SetCatchesPointer(bool catches) { SetForDisplay(m_catchesPointer, catches); }
    // False draws it, and lets it be hit, outside the clip areas above it too.
    bool IsClipped() const { return m_clipped; }
    void SetClipped(bool clipped) { SetForDisplay(m_clipped, clipped); }
    // Above all else that is on its canvas.
    bool IsOnTop() const { return m_onTop; }
    void SetOnTop(bool onTop) { SetForDisplay(m_onTop, onTop); }

    // Screen pixels per unit of the root canvas; 1 outside any.
    float PixelsPerUnit() const;
    // Built on demand, and again after a change of colour, size or PixelsPerUnit.
    const Quads& GetQuads() { return GetQuads(PixelsPerUnit()); }
    const Quads& GetQuads(float pixelsPerUnit);
    // Asked only for a local point within the rectangle.
    virtual bool IsSolidAt(Vec2 /*local*/) const { return true; }

protected:
    // The quads arrive empty. Applying GetColor is up to the graphic.
    virtual void BuildQuads(Quads& quads) = 0;
    void InvalidateQuads();

    // Stores a property that the look depends on.
    template <class T>
    void SetForQuads(T& member, const T& value)
    {
        if (member != value) {
            member = value;
            InvalidateQuads();
        }
    }

    // An override calls these too.
    void OnDisabled() override;
    void OnResized() override { InvalidateQuads(); }

private:
    void Display(DisplayState& state) override;
    Routine Fade(float seconds);

    Color m_color;
    Color m_tint;
    Color m_fadeTarget;
    RoutineHandle m_fade;
    bool m_catchesPointer = true;
    bool m_clipped = true;
    bool m_onTop = false;

    Quads m_quads;
    // The PixelsPerUnit that the quads were built for; 0 when they are out of date.
    float m_builtFor = 0;
};

} // namespace engine
