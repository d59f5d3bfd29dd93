/*
 * Caches drawn glyphs in shared textures. Find renders a glyph on its first request, Store copies
 * the bitmap into a page, and Reserve hands out places row by row, replacing the page when it is
 * full.
 */
#include "engine/ui/text/GlyphAtlas.h"

#include "engine/render/Texture.h"

namespace engine {
namespace {

// The clear pixels around a glyph. They are drawn with it, so that its edges stay smooth when it is scaled.
constexpr int Margin = 1;

} // namespace

std::size_t GlyphAtlas::KeyHash::operator()(const Key& key) const
{
    // Size 16, shift 0.25 and outline 1 give 47.25 * 64 = 3024. Size 16 with shift 0.5 collides
    // with size 16.5 and no shift; Key's equality tells them apart.
    const auto look = Saturate<std::size_t>((key.look.size + key.look.shift + key.look.outline * 31) * 64);
    return std::hash<const Font*>()(key.font) ^ key.glyph ^ (look << 16);
}

const GlyphAtlas::Entry& GlyphAtlas::Find(Font& font, std::uint32_t glyph, const GlyphLook& look)
{
    const Key key{&font, glyph, look};
    if (const auto found = m_entries.find(key); found != m_entries.end())
        return found->second;
    // Stored before it is entered, since a new page erases the entries of its kind.
    Entry entry = Store(font.Render(glyph, look));
    return m_entries.emplace(key, std::move(entry)).first->second;
}

GlyphAtlas::Entry GlyphAtlas::Store(const GlyphBitmap& bitmap)
{
    const IVec2 size = bitmap.size + 2 * Margin;
    if (bitmap.pixels.empty() || std::max(size.x, size.y) > m_pageSide)
        return {};
    Page& page = bitmap.coloured ? m_colour : m_coverage;
    const IVec2 corner = Reserve(page, size, bitmap.coloured);
    page.texture->Write(corner + Margin, bitmap.size, bitmap.pixels);

    const auto side = static_cast<float>(m_pageSide);
    const IVec2 place = bitmap.corner - Margin;
    return {page.texture,
            {Vec2(place), Vec2(place + size)},
            {Vec2(corner) / side, Vec2(corner + size) / side},
            bitmap.coloured};
}

IVec2 GlyphAtlas::Reserve(Page& page, IVec2 size, bool coloured)
{
    // With a side of 2048, a width of 12 at x 2040 would end at 2052, so a new row starts below
    // the tallest glyph of this one.
    if (page.next.x + size.x > m_pageSide)
        page.next = {0, page.next.y + std::exchange(page.rowHeight, 0)};
    if (!page.texture || page.next.y + size.y > m_pageSide) {
        const PixelFormat format = coloured ? PixelFormat::Rgba : PixelFormat::Coverage;
        page = {std::make_shared<Texture>(IVec2(m_pageSide), format)};
        // These entries point to the old page; their glyphs are rendered anew when next asked for.
        std::erase_if(m_entries, [&](const auto& entry) { return entry.second.coloured == coloured; });
    }
    page.rowHeight = std::max(page.rowHeight, size.y);
    return std::exchange(page.next, page.next + IVec2(size.x, 0));
}

} // namespace engine
