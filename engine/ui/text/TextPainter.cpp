#include "engine/ui/text/TextPainter.h"

#include "engine/ui/Quads.h"
#include "engine/ui/text/GlyphAtlas.h"
#include "engine/ui/text/TextLayout.h"

namespace engine {
namespace {

// Sizes and the pen's place are rounded to this fraction of a pixel, which bounds the atlas's variants.
constexpr float PixelSteps = 4;
// From this size on, letters are spaced evenly enough on whole pixels.
constexpr float WholePixelSize = 32;

float RoundToStep(float pixels)
{
    return std::round(pixels * PixelSteps) / PixelSteps;
}

// One layer of a text: its shadow, its outline or its face.
struct Layer {
    Vec2 offset{0};
    float outline = 0;
    // None for the text's own colours.
    std::optional<Color> color;
};

void PaintLayer(const TextPainter& painter, const TextLayout& layout, const Layer& layer, Quads& quads)
{
    const float scale = std::min(painter.pixelsPerUnit, GlyphAtlas::MaxGlyphSize / layout.fontSize);
    GlyphLook look{.size = std::max(RoundToStep(layout.fontSize * scale), 1.0f),
                   .outline = RoundToStep(layer.outline * scale)};
    const Vec2 offset = glm::round(layer.offset * scale);
    for (const TextLayout::Glyph& glyph : layout.glyphs) {
        if (!glyph.font)
            continue;
        const Vec2 exact = (painter.origin + glyph.pen) * scale;
        const float x = look.size < WholePixelSize ? RoundToStep(exact.x) : std::round(exact.x);
        look.shift = x - std::floor(x);
        const Vec2 pen = Vec2(std::floor(x), std::round(exact.y)) + offset;

        const GlyphAtlas::Entry& entry = GlyphAtlas::Get().Find(*glyph.font, glyph.index, look);
        // A picture's own colours set it off well enough.
        if (!entry.page || (entry.coloured && layer.color))
            continue;
        const Color own = entry.coloured ? Color::White : glyph.color.value_or(painter.color.WithAlpha(1));
        const Color color = layer.color ? layer.color->WithAlpha(layer.color->a * own.a) : own;
        quads.Add(entry.page, {(pen + entry.place.min) / scale, (pen + entry.place.max) / scale}, entry.uv,
                  color.WithAlpha(color.a * painter.color.a));
    }
}

} // namespace

void TextPainter::Paint(const TextLayout& layout, Quads& quads) const
{
    quads.SnapToPixels();
    if (effects.shadow != Vec2(0))
        PaintLayer(*this, layout, {effects.shadow, effects.outline, effects.shadowColor}, quads);
    if (effects.outline > 0)
        PaintLayer(*this, layout, {Vec2(0), effects.outline, effects.outlineColor}, quads);
    PaintLayer(*this, layout, {}, quads);
}

} // namespace engine
