#pragma once

#include "engine/ui/text/ShapedText.h"
#include "engine/ui/text/TextFormat.h"

namespace engine {

// A shaped text broken into lines. Lengths are in ems.
struct TextLines {
    struct Line {
        const ShapedText::Paragraph* paragraph = nullptr;
        // The blanks at which the line was wrapped are left out.
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0;
        // From the top of the first line, downwards.
        float top = 0;
        float height = 0;
        bool endsInEllipsis = false;
    };

    // The width counts only for a format that wraps.
    TextLines(const ShapedText& text, const TextFormat& format, float width);

    Vec2 Extent() const;
    bool Fits(Vec2 box) const;
    // Drops what lies outside the box, though never the first line, and leaves room for an ellipsis there.
    void CutTo(Vec2 box, const ShapedText& text, float ellipsisWidth);

    std::vector<Line> lines;
    // Whether a word was longer than a line.
    bool cutsWord = false;
};

} // namespace engine
