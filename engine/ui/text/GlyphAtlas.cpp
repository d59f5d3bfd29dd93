#include "engine/ui/text/GlyphAtlas.h"

#include "engine/render/Texture.h"

namespace engine {
namespace {

// The clear pixels around a glyph. They are drawn with it, so that its edges stay smooth when it is scaled.
constexpr int Margin = 1;

} // namespace

std::size_t GlyphAtlas::KeyHash::operator()(const Key& key) const
{
    const auto look = Saturate<std::size_t>((key.look.size + key.look.shift + key.look.outline * 31) * 64);
    return std::hash<const Font*>()(key.font) ^ key.glyph ^ (look << 16);
}

const GlyphAtlas::Entry& GlyphAtlas::Find(Font& font, std::uint32_t glyph, const GlyphLook& look)
{
    const Key key{&font, glyph, look};
    if (const auto found = m_entries.find(key); found != m_entries.end())
        return found->second;
    Entry entry = Store(font.Render(glyph, look));
    return m_entries.emplace(key, std::move(entry)).first->second;
}

GlyphAtlas::Entry GlyphAtlas::Store(const GlyphBitmap& bitmap)
{
    const IVec2 size = bitmap.size + 2 * Margin;
    if (bitmap.coverage.empty() || std::max(size.x, size.y) > m_pageSide)
        return {};
    const IVec2 corner = Reserve(size);
    m_page->Write(corner + Margin, bitmap.size, bitmap.coverage);

    const auto side = static_cast<float>(m_pageSide);
    const IVec2 place = bitmap.corner - Margin;
    return {m_page, {Vec2(place), Vec2(place + size)}, {Vec2(corner) / side, Vec2(corner + size) / side}};
}

IVec2 GlyphAtlas::Reserve(IVec2 size)
{
    if (m_next.x + size.x > m_pageSide)
        m_next = {0, m_next.y + std::exchange(m_rowHeight, 0)};
    if (!m_page || m_next.y + size.y > m_pageSide) {
        m_page = std::make_shared<Texture>(IVec2(m_pageSide), PixelFormat::Coverage);
        m_entries.clear();
        m_next = IVec2(0);
        m_rowHeight = 0;
    }
    m_rowHeight = std::max(m_rowHeight, size.y);
    return std::exchange(m_next, m_next + IVec2(size.x, 0));
}

} // namespace engine
