/*
 * Sets a shaped text in a box and tells where its caret stands. FitSize picks the font size,
 * TextLines breaks the lines at it, and LineSetter walks each line from left to right, adding
 * glyphs with their pens and cells. TextLines counts in ems, so the box is divided by the font
 * size on the way in and the results are multiplied by it on the way out. The caret queries read
 * the finished glyphs.
 */
#include "engine/ui/text/TextLayout.h"

#include "engine/ui/text/TextLines.h"

#include <algorithm>
#include <span>

namespace engine {
namespace {

// How far the baseline lies below the middle of a line, in ems. It centres capitals and Chinese alike.
constexpr float BaselineDrop = 0.37f;
constexpr float RoundingError = 1e-6f;

// The share of the spare room that goes to the left of the text, and above it.
Vec2 Anchor(TextAlign align)
{
    // Relies on the order of TextAlign, three to a row from the top: Right is 5, which gives
    // column 2 and row 1, and so (1, 0.5).
    const int index = static_cast<int>(align);
    return Vec2(index % 3, index / 3) / 2.0f;
}

// Hebrew and Arabic letters, but not the digits among them.
bool IsRightToLeftLetter(char32_t c)
{
    const bool digit = (c >= 0x660 && c <= 0x669) || (c >= 0x6F0 && c <= 0x6F9);
    return (c >= 0x590 && c <= 0x8FF && !digit) || (c >= 0xFB1D && c <= 0xFDFF) ||
           (c >= 0xFE70 && c <= 0xFEFC);
}

float FitSize(const ShapedText& text, const TextFormat& format, Vec2 box)
{
    float size = format.size;
    // Goes down in steps of 1 and ends exactly on the minimum: from 32 with a minimum of 20.5, the
    // last sizes are 21 and 20.5. The minimum is returned even if the text does not fit there, so
    // the caller has to check again.
    while (format.minSize > 0 && size > format.minSize) {
        const TextLines lines(text, format, box.x / size);
        if (lines.Fits(box / size) && !lines.cutsWord)
            break;
        size = std::max(size - 1, format.minSize);
    }
    return size;
}

// Adds the glyphs of one line to a layout.
class LineSetter {
public:
    LineSetter(TextLayout& layout, const ShapedText& text, const TextLines::Line& line, Vec2 topLeft)
        : m_layout(layout), m_text(text), m_line(line), m_height(line.height * layout.fontSize),
          m_pen(topLeft.x, topLeft.y - m_height / 2)
    {}

    void Set(const ShapedText::Glyph& ellipsis)
    {
        std::vector<ShapedText::Glyph> glyphs;
        // Chosen by character and not by position, since glyphs stand in visual order, where the
        // characters of a right-to-left run descend.
        std::ranges::copy_if(m_line.paragraph->glyphs, std::back_inserter(glyphs), [&](const auto& glyph) {
            return glyph.character >= m_line.begin && glyph.character < m_line.end;
        });
        if (m_line.endsInEllipsis && !m_text.characters.empty()) {
            // A line whose characters descend reads right to left and gets the ellipsis on its
            // left. The ellipsis borrows the style of the character at the line's end, or of the
            // text's last one when none follows.
            const bool backwards = !glyphs.empty() && glyphs.front().character > glyphs.back().character;
            const auto added = glyphs.insert(backwards ? glyphs.begin() : glyphs.end(), ellipsis);
            added->character = std::min(m_line.end, m_text.characters.size() - 1);
        }
        for (std::size_t i = 0; i < glyphs.size(); ++i)
            Add(glyphs[i], RunsBackwards(glyphs, i));
    }

private:
    std::size_t ClusterEnd(std::size_t character) const
    {
        do
            ++character;
        while (character < m_line.end && m_text.characters[character].boundary == ShapedText::Boundary::None);
        return character;
    }

    // Blanks and punctuation show their direction by the side that their neighbours are on.
    bool RunsBackwards(std::span<const ShapedText::Glyph> glyphs, std::size_t i) const
    {
        // Right to left means that the next character stands on the left, or the previous one on
        // the right. For two Hebrew letters, 0 and 1, and a "!" at 2, the glyphs stand as 2 1 0:
        // the "!" has 1 on its right, whose cluster ends at 2.
        const std::size_t character = glyphs[i].character;
        return IsRightToLeftLetter(m_text.styled.characters[character]) ||
               (i > 0 && glyphs[i - 1].character == ClusterEnd(character)) ||
               (i + 1 < glyphs.size() && ClusterEnd(glyphs[i + 1].character) == character);
    }

    void Add(const ShapedText::Glyph& glyph, bool rightToLeft)
    {
        const std::vector<StyledText::Style>& styles = m_text.styled.styles;
        const std::size_t end = ClusterEnd(glyph.character);
        const float size = m_layout.fontSize;
        const float advance = glyph.advance * size;
        const float halfHeight = (glyph.font ? m_height : advance) / 2;
        m_layout.glyphs.push_back({
            .font = glyph.font,
            .index = glyph.index,
            .source = styles[glyph.character].source,
            .sourceEnd = end < styles.size() ? styles[end].source : m_text.styled.sourceSize,
            .color = styles[glyph.character].color,
            .pen = m_pen + (glyph.offset - Vec2(0, BaselineDrop)) * size,
            .cell = {m_pen - Vec2(0, halfHeight), m_pen + Vec2(advance, halfHeight)},
            .rightToLeft = rightToLeft,
        });
        m_pen.x += advance;
    }

    TextLayout& m_layout;
    const ShapedText& m_text;
    const TextLines::Line& m_line;
    // Comes before m_pen, since members are initialised in this order and the pen's start uses it.
    float m_height;
    // Halfway up the line.
    Vec2 m_pen;
};

} // namespace

TextLayout::TextLayout(const ShapedText& text, const TextFormat& format, Vec2 box)
    : fontSize(FitSize(text, format, box))
{
    TextLines broken(text, format, box.x / fontSize);
    overflows = !broken.Fits(box / fontSize);
    ShapedText::Glyph ellipsis;
    if (overflows && format.ellipsis) {
        ellipsis = ShapedText(StyledText::FromPlain("…"), text.weight, fontSize).paragraphs[0].glyphs.at(0);
        broken.CutTo(box / fontSize, text, ellipsis.advance);
    }
    lineCount = broken.lines.size();

    const Vec2 anchor = Anchor(format.align);
    const Vec2 caret(0, TextFormat::LineHeight * fontSize);
    // The anchor counts from the top but positions from the bottom: TopLeft at size 32 in a box
    // 100 high puts a caret of 40 at 60.
    emptyCaret.min = (box - caret) * Vec2(anchor.x, 1 - anchor.y);
    emptyCaret.max = emptyCaret.min + caret;

    // Centred, a text 40 high in a box of 100 starts at 70. One higher than the box has negative
    // spare room and sticks out.
    const float top = box.y - (box.y - broken.Extent().y * fontSize) * anchor.y;
    for (const TextLines::Line& line : broken.lines) {
        const Vec2 topLeft((box.x - line.width * fontSize) * anchor.x, top - line.top * fontSize);
        LineSetter(*this, text, line, topLeft).Set(ellipsis);
    }
}

// The caret follows the character before it, and precedes the first one.
Rect TextLayout::CaretAt(std::size_t source) const
{
    const Glyph* before = nullptr;
    // Glyphs without width are passed over. At 0 nothing comes before, so the first character
    // itself is admitted and the caret takes its leading edge, which is the right one if it reads
    // right to left.
    for (const Glyph& glyph : glyphs)
        if ((glyph.source < source || glyph.source == 0) && glyph.cell.Width() > 0 &&
            (!before || glyph.source > before->source))
            before = &glyph;
    if (!before)
        return emptyCaret;
    const Rect& cell = before->cell;
    const float x = before->rightToLeft == (source == 0) ? cell.max.x : cell.min.x;
    return {{x, cell.min.y}, {x, cell.max.y}};
}

std::size_t TextLayout::CaretNearest(Vec2 point) const
{
    // The nearest line comes first.
    std::pair<float, float> least(std::numeric_limits<float>::infinity(), 0);
    std::size_t nearest = 0;
    const auto consider = [&](std::size_t source, const Rect& cell, float x) {
        const std::pair distance(std::abs(cell.Center().y - point.y), std::abs(x - point.x));
        if (distance < least) {
            least = distance;
            nearest = source;
        }
    };
    for (const Glyph& glyph : glyphs) {
        if (glyph.cell.Width() <= 0)
            continue;
        consider(glyph.sourceEnd, glyph.cell, glyph.rightToLeft ? glyph.cell.min.x : glyph.cell.max.x);
        consider(glyph.source, glyph.cell, glyph.rightToLeft ? glyph.cell.max.x : glyph.cell.min.x);
    }
    return nearest;
}

bool TextLayout::StartsRightToLeft() const
{
    // The first character need not be the first glyph: in a right-to-left line it stands at the
    // right end.
    return std::ranges::any_of(glyphs,
                               [](const Glyph& glyph) { return glyph.source == 0 && glyph.rightToLeft; });
}

Vec2 MeasureText(const ShapedText& text, const TextFormat& format, float width)
{
    // Rounds up to whole units. The factor takes off float noise first, so that 96.00005 gives 96
    // and not 97.
    return glm::ceil(TextLines(text, format, width / format.size).Extent() * format.size *
                     (1 - RoundingError));
}

} // namespace engine
