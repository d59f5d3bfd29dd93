/*
 * Breaks shaped text into lines, paragraph by paragraph, then tells whether they fit a box and
 * cuts them to it. The constructor finds each line's end, measures the line and stacks it below
 * the one before; Fits and Extent read the result and CutTo changes it in place. Lines hold
 * indices into the text and a pointer to its paragraph, so that text must outlive them and be the
 * one handed to CutTo.
 */
#include "engine/ui/text/TextLines.h"

namespace engine {
namespace {

using Boundary = ShapedText::Boundary;
using Line = TextLines::Line;

// Keeps a text whole in a box made to its measure.
constexpr float Tolerance = 0.005f;

bool IsBlank(const ShapedText& text, std::size_t character)
{
    return text.styled.characters[character] == U' ' || text.styled.characters[character] == U'\u3000';
}

// Where the line that starts at `begin` gives way to the next. Blanks may hang over the edge.
std::size_t FindBreak(const ShapedText& text, std::size_t begin, std::size_t end, float width)
{
    // The latest word and cluster boundaries so far. A break needs one beyond begin, so a line
    // keeps at least one cluster, however narrow the width, and the caller's loop moves on. With
    // advances of 1 and a width of 3, "ab cd" overflows at "c" and breaks there, at 3.
    std::size_t word = begin;
    std::size_t cluster = begin;
    float pen = 0;
    for (std::size_t i = begin; i < end; ++i) {
        const ShapedText::Character& character = text.characters[i];
        if (character.boundary != Boundary::None)
            cluster = i;
        if (character.boundary == Boundary::Word)
            word = i;
        pen += character.advance;
        if (pen > width + Tolerance && cluster > begin && !IsBlank(text, i))
            return word > begin ? word : cluster;
    }
    return end;
}

void Measure(Line& line, const ShapedText& text)
{
    line.width = 0;
    line.height = TextFormat::LineHeight;
    for (std::size_t i = line.begin; i < line.end; ++i) {
        line.width += text.characters[i].advance;
        line.height = std::max(line.height, text.QuadSide(i));
    }
}

void DropEndBlanks(Line& line, const ShapedText& text)
{
    while (line.end > line.begin && IsBlank(text, line.end - 1))
        line.width -= text.characters[--line.end].advance;
}

// The air above and below the letters need not fit.
bool FitsHeight(const Line& line, float height)
{
    return line.top + line.height - (TextFormat::LineHeight - 1) <= height + Tolerance;
}

} // namespace

TextLines::TextLines(const ShapedText& text, const TextFormat& format, float width)
{
    float top = 0;
    for (const ShapedText::Paragraph& paragraph : text.paragraphs) {
        std::size_t next = paragraph.begin;
        // Runs at least once, so that an empty paragraph still takes up a line.
        do {
            Line line{.paragraph = &paragraph, .begin = next, .top = top};
            // next keeps the break itself while DropEndBlanks may pull line.end back, so the
            // following line starts after the blanks.
            next = line.end = format.wrap ? FindBreak(text, next, paragraph.end, width) : paragraph.end;
            Measure(line, text);
            if (next < paragraph.end || (format.wrap && line.width > width + Tolerance))
                DropEndBlanks(line, text);
            cutsWord |= next < paragraph.end && text.characters[next].boundary != Boundary::Word;
            top += line.height * format.lineSpacing;
            lines.push_back(line);
        } while (next < paragraph.end);
    }
}

Vec2 TextLines::Extent() const
{
    Vec2 extent{0};
    for (const Line& line : lines)
        extent = glm::max(extent, Vec2(line.width, line.top + line.height));
    return extent;
}

bool TextLines::Fits(Vec2 box) const
{
    return lines.empty() || (Extent().x <= box.x + Tolerance && FitsHeight(lines.back(), box.y));
}

void TextLines::CutTo(Vec2 box, const ShapedText& text, float ellipsisWidth)
{
    while (lines.size() > 1 && !FitsHeight(lines.back(), box.y)) {
        lines.pop_back();
        lines.back().endsInEllipsis = true;
    }
    for (Line& line : lines) {
        line.endsInEllipsis |= line.width > box.x + Tolerance;
        if (!line.endsInEllipsis)
            continue;
        // The ellipsis is counted before characters go: six of width 1 in a box of 5, with an
        // ellipsis of 1, make 7, so two are dropped.
        line.width += ellipsisWidth;
        while (line.end > line.begin && line.width > box.x + Tolerance)
            line.width -= text.characters[--line.end].advance;
        DropEndBlanks(line, text);
    }
}

} // namespace engine
