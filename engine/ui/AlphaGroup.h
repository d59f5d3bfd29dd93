#pragma once

#include "engine/ui/Widget.h"

namespace engine {

// Fades the graphics on and below its object together.
class AlphaGroup : public Widget {
public:
    static void Describe(TypeBuilder<AlphaGroup>& type);

    float Alpha() const { return m_alpha; }
    void SetAlpha(float alpha) { SetForDisplay(m_alpha, Clamp01(alpha)); }
    // False lets the pointer pass through all of them.
    bool CatchesPointer() const { return m_catchesPointer; }
    void SetCatchesPointer(bool catches) { SetForDisplay(m_catchesPointer, catches); }

private:
    void Display(DisplayState& state) override;

    float m_alpha = 1;
    bool m_catchesPointer = true;
};

} // namespace engine
