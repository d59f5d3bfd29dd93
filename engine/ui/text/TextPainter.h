#pragma once

#include "engine/base/Color.h"

namespace engine {

class Quads;
struct TextLayout;

// What sets a text off from a busy background. Lengths are canvas units; zero turns an effect off.
struct TextEffects {
    float outline = 0;
    Color outlineColor;
    Vec2 shadow{0};
    Color shadowColor;
};

// Turns laid-out glyphs into quads whose texels fall on the screen's pixels.
struct TextPainter {
    void Paint(const TextLayout& layout, Quads& quads) const;

    // Where the layout's box has its bottom left corner.
    Vec2 origin{0};
    float pixelsPerUnit = 1;
    // Its alpha applies to the colours of tags and effects too.
    Color color;
    TextEffects effects;
};

} // namespace engine
