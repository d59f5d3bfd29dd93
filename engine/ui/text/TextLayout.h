#pragma once

#include "engine/ui/text/ShapedText.h"
#include "engine/ui/text/TextFormat.h"

namespace engine {

// A text set in a box. Positions count from the box's bottom left corner. A `source` is a byte offset into
// the text as it was given, tags and all.
struct TextLayout {
    // The glyphs of each line stand from left to right.
    struct Glyph {
        // Null for a <quad>, which fills its cell.
        Font* font = nullptr;
        std::uint32_t index = 0;
        // The bytes that it draws; the glyphs of a letter and its accents share them.
        std::size_t source = 0;
        std::size_t sourceEnd = 0;
        std::optional<Color> color;
        // Where the pen stands, on the baseline.
        Vec2 pen{0};
        // As wide as its advance and as high as its line.
        Rect cell;
        bool rightToLeft = false;
    };

    TextLayout() = default;
    TextLayout(const ShapedText& text, const TextFormat& format, Vec2 box);

    // These are for a text without line feeds. The caret has no width.
    Rect CaretAt(std::size_t source) const;
    std::size_t CaretNearest(Vec2 point) const;
    bool StartsRightToLeft() const;

    std::vector<Glyph> glyphs;
    // After shrinking.
    float fontSize = 0;
    std::size_t lineCount = 0;
    // Whether the text runs over the box or had to be cut off.
    bool overflows = false;
    // Where the caret stands in the empty text.
    Rect emptyCaret{};
};

// The room that the text takes at its full size, wrapped to that width if the format wraps.
Vec2 MeasureText(const ShapedText& text, const TextFormat& format,
                 float width = std::numeric_limits<float>::infinity());

} // namespace engine
