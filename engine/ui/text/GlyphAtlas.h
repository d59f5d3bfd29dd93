#pragma once

#include "engine/base/Service.h"
#include "engine/ui/text/Font.h"

#include <memory>
#include <unordered_map>

namespace engine {

class Texture;

// Glyphs drawn at the size they have on screen, packed into texture pages, one of coverage and one of colour.
// A full page is left to the texts that still show it and a new one begun, so no text is ever invalidated.
class GlyphAtlas : public Service<GlyphAtlas> {
public:
    static constexpr int DefaultPageSide = 2048;
    // Larger text is magnified.
    static constexpr float MaxGlyphSize = 256;

    struct Entry {
        // Null for a glyph without ink.
        std::shared_ptr<Texture> page;
        // Pixels from the pen.
        Rect place;
        Rect uv;
        // Drawn in its own colours, which only the text's alpha changes.
        bool coloured = false;
    };

    explicit GlyphAtlas(int pageSide = DefaultPageSide) : m_pageSide(pageSide) {}

    // Good until the next call.
    const Entry& Find(Font& font, std::uint32_t glyph, const GlyphLook& look);

private:
    struct Key {
        const Font* font;
        std::uint32_t glyph;
        GlyphLook look;

        bool operator==(const Key&) const = default;
    };

    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    // Glyphs fill a page row by row.
    struct Page {
        std::shared_ptr<Texture> texture;
        IVec2 next{0};
        int rowHeight = 0;
    };

    Entry Store(const GlyphBitmap& bitmap);
    IVec2 Reserve(Page& page, IVec2 size, bool coloured);

    int m_pageSide;
    Page m_coverage;
    Page m_colour;
    std::unordered_map<Key, Entry, KeyHash> m_entries;
};

} // namespace engine
