/*
 * Answers questions about a text's size, reading and layout from one cache that is filled on
 * demand. GetCache shapes the drawn text on first use, and the getters add their results to it. A
 * change to the text or its format goes through SetForText, which drops the whole cache, while
 * outline, shadow, scroll and highlights matter only to BuildQuads. That method adds highlights,
 * glyphs and inline squares in turn.
 */
#include "engine/ui/text/Text.h"

#include "engine/scene/TypeRegistry.h"
#include "engine/ui/text/TextLayout.h"
#include "engine/ui/text/TextPainter.h"
#include "engine/ui/text/Unicode.h"

namespace engine {

// Belongs to one text and one format, so nothing in it is checked against those. Only the height
// and the layout carry the size that they were worked out for. An empty optional means not asked
// yet.
struct Text::Cache {
    ShapedText shaped;
    std::optional<std::string> readable;
    std::optional<bool> rightToLeft;
    std::optional<float> width;
    float height = 0;
    std::optional<float> heightForWidth;
    TextLayout layout;
    std::optional<Vec2> layoutForBox;
};

Text::Text() = default;
Text::~Text() = default;

void Text::Describe(TypeBuilder<Text>& type)
{
    type.Field("text", &Text::m_text)
        .Field("size", &Text::m_size)
        .Field("minSize", &Text::m_minSize)
        .Field("lineSpacing", &Text::m_lineSpacing)
        .Field("align", &Text::m_align)
        .Field("wrap", &Text::m_wrap)
        .Field("ellipsis", &Text::m_ellipsis)
        .Field("bold", &Text::m_bold)
        .Field("markup", &Text::m_markup)
        .Field("outline", &Text::m_outline)
        .Field("outlineColor", &Text::m_outlineColor)
        .Field("shadow", &Text::m_shadow)
        .Field("shadowColor", &Text::m_shadowColor);
}

void Text::SetText(std::string text)
{
    SetForText(m_text, std::move(text));
}

std::string Text::PlainText() const
{
    return Readable();
}

bool Text::ReadsAsNothing() const
{
    return Readable().empty();
}

const std::string& Text::Readable() const
{
    Cache& cache = GetCache();
    if (!cache.readable)
        cache.readable = cache.shaped.styled.Readable();
    return *cache.readable;
}

TextFormat Text::Format() const
{
    // Layout divides by the size, so it is at least 1 here, while FontSize still gives the value
    // as set.
    return {std::max(m_size, 1.0f), m_minSize, m_lineSpacing, m_align, m_wrap, m_ellipsis};
}

void Text::SetFormat(const TextFormat& format)
{
    SetForText(m_size, format.size);
    SetForText(m_minSize, format.minSize);
    SetForText(m_lineSpacing, format.lineSpacing);
    SetForText(m_align, format.align);
    SetForText(m_wrap, format.wrap);
    SetForText(m_ellipsis, format.ellipsis);
}

void Text::SetOutline(float width, const Color& color)
{
    SetForQuads(m_outline, width);
    SetForQuads(m_outlineColor, color);
}

void Text::SetShadow(Vec2 offset, const Color& color)
{
    SetForQuads(m_shadow, offset);
    SetForQuads(m_shadowColor, color);
}

float Text::PreferredWidth() const
{
    Cache& cache = GetCache();
    if (!cache.width)
        cache.width = MeasureText(cache.shaped, Format()).x;
    return *cache.width;
}

float Text::PreferredHeight() const
{
    // Without wrapping the rectangle does not matter, and the constant 0 keeps a resize from
    // measuring again.
    const float width = m_wrap ? GetRect().Size().x : 0;
    Cache& cache = GetCache();
    // Stores the new width and compares the old one. On a fresh cache that is empty, which differs
    // from any width, so the first call measures.
    if (std::exchange(cache.heightForWidth, width) != width)
        cache.height = MeasureText(cache.shaped, Format(), width).y;
    return cache.height;
}

float Text::WidthOf(std::string_view text) const
{
    return MeasureText(Shape(text), Format()).x;
}

LayoutSize Text::Measure(UiAxis axis) const
{
    return {.preferred = axis == AxisX ? PreferredWidth() : PreferredHeight()};
}

bool Text::ReadsRightToLeft() const
{
    Cache& cache = GetCache();
    if (!cache.rightToLeft)
        cache.rightToLeft = Unicode::StartsRightToLeft(cache.shaped.styled.characters);
    return *cache.rightToLeft;
}

bool Text::Overflows() const
{
    return GetLayout().overflows;
}

const TextLayout& Text::GetLayout() const
{
    const Vec2 box = GetRect().Size();
    Cache& cache = GetCache();
    if (std::exchange(cache.layoutForBox, box) != box)
        cache.layout = TextLayout(cache.shaped, Format(), box);
    return cache.layout;
}

void Text::InvalidateText()
{
    m_cache.reset();
    InvalidateQuads();
    InvalidateLayout();
}

void Text::BuildQuads(Quads& quads)
{
    // The scroll is subtracted, so a scroll of 20 to the right draws the text 20 units further
    // left.
    const TextPainter painter{.origin = GetRect().LocalRect().min - m_scroll,
                              .pixelsPerUnit = PixelsPerUnit(),
                              .color = GetColor(),
                              .effects = {m_outline, m_outlineColor, m_shadow, m_shadowColor}};
    // Snaps to whole pixels and keeps at least one, so that a thin area does not vanish: at 1.5
    // pixels per unit, a width of 0.2 is 0.3 pixels, rounds to 0 and is raised to 1.
    const auto place = [&](const Rect& area) {
        const float scale = painter.pixelsPerUnit;
        const Vec2 corner = glm::round((painter.origin + area.min) * scale);
        return Rect{corner / scale, (corner + glm::max(glm::round(area.Size() * scale), 1.0f)) / scale};
    };

    const TextLayout& layout = GetLayout();
    for (const Highlight& highlight : m_highlights)
        quads.Add(place(highlight.area), highlight.color);
    painter.Paint(layout, quads);
    for (const TextLayout::Glyph& glyph : layout.glyphs)
        if (!glyph.font)
            BuildInlineQuad(quads, glyph.source, place(glyph.cell));
}

ShapedText Text::Shape(std::string_view text) const
{
    return {m_markup ? StyledText::FromMarkup(text) : StyledText::FromPlain(text),
            m_bold ? FontWeight::Bold : FontWeight::Regular, Format().size};
}

Text::Cache& Text::GetCache() const
{
    // An override of DrawnText must not ask for anything that needs the cache, since m_cache is
    // still null here and the call would come back without end.
    if (!m_cache)
        m_cache = std::make_unique<Cache>(Cache{.shaped = Shape(DrawnText())});
    return *m_cache;
}

} // namespace engine
