#pragma once

#include "engine/base/Color.h"

#include <array>
#include <memory>
#include <span>
#include <vector>

namespace engine {

class Texture;

struct QuadCorner {
    Vec2 position;
    Vec2 uv;
};

struct Quad {
    static Quad Over(const Rect& area, const Rect& uv, const Color& color, std::shared_ptr<Texture> texture);

    // In order around it. A triangle repeats its last corner.
    std::array<QuadCorner, 4> corners;
    Color color;
    // Null for plain colour.
    std::shared_ptr<Texture> texture;
};

// What a graphic looks like, back to front, in the local space of its rectangle. Quads may use any mix
// of textures.
class Quads {
public:
    // The area's lower left corner shows uv.min.
    void Add(std::shared_ptr<Texture> texture, const Rect& area, const Rect& uv, const Color& color);
    void Add(const Rect& area, const Color& color) { Add(nullptr, area, {}, color); }
    // A fully transparent quad is left out.
    void Add(Quad quad);
    // For glyphs: while the graphic is upright, its origin is moved to the nearest whole pixel.
    void SnapToPixels() { m_snapped = true; }
    void Clear();

    std::span<const Quad> All() const { return m_quads; }
    bool IsSnapped() const { return m_snapped; }

private:
    std::vector<Quad> m_quads;
    bool m_snapped = false;
};

} // namespace engine
