/*
 * Draws a sprite as a grid of nine slices, optionally cut down to a filled share. Area fits the
 * sprite into the rectangle, and Slice lays the grid lines over it; BuildQuads and IsSolidAt walk
 * the same nine cells, so the alpha tested under the pointer is that of the texture drawn there.
 * AddFilled passes a cell on whole, or trims it with Cut and turns the remaining polygon back into
 * quads with AddFan.
 */
#include "engine/ui/Image.h"

#include "engine/scene/TypeRegistry.h"
#include "engine/ui/PlaneMap.h"

#include <cmath>

namespace engine {
namespace {

// From this area on, drawing a plain middle without its texture is worth a draw call of its own.
constexpr float LargeArea = 250 * 250;

using Polygon = std::vector<QuadCorner>;

// The part of a convex polygon on the side of the line that the normal points to.
Polygon Cut(const Polygon& polygon, Vec2 onLine, Vec2 normal)
{
    Polygon kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const QuadCorner& from = polygon[i];
        const QuadCorner& to = polygon[(i + 1) % polygon.size()];
        // Signed distances from the line, positive on the side that is kept.
        const float fromSide = glm::dot(from.position - onLine, normal);
        const float toSide = glm::dot(to.position - onLine, normal);
        if (fromSide >= 0)
            kept.push_back(from);
        // Strictly less, so a corner lying on the line is kept once and not added again as a
        // crossing. With sides 3 and -1 the crossing lies 3/4 of the way along, and its uv is
        // blended by the same share.
        if (fromSide * toSide < 0) {
            const float share = fromSide / (fromSide - toSide);
            kept.push_back({Lerp(from.position, to.position, share), Lerp(from.uv, to.uv, share)});
        }
    }
    return kept;
}

void AddFan(Quads& quads, Quad look, const Polygon& polygon)
{
    // Each quad covers two triangles of the fan. Five corners give 0 1 2 3 and 0 3 4 4, where the
    // repeated corner closes a lone triangle. Fewer than three corners add nothing.
    for (std::size_t i = 1; i + 1 < polygon.size(); i += 2) {
        look.corners = {polygon[0], polygon[i], polygon[i + 1], polygon[std::min(i + 2, polygon.size() - 1)]};
        quads.Add(look);
    }
}

} // namespace

// The four lines each way that bound the nine slices, and where they lie in the sprite.
struct Image::Slices {
    // Each entry holds the x of an upright line and the y of a level one, running from the lower
    // left to the upper right.
    std::array<Vec2, 4> positions;
    std::array<Vec2, 4> uvs;

    static Rect Cell(const std::array<Vec2, 4>& lines, std::size_t column, std::size_t row)
    {
        return {{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
    }
};

void Image::Describe(TypeBuilder<Image>& type)
{
    type.Field("sprite", &Image::m_sprite)
        .Field("keepAspect", &Image::m_keepAspect)
        .Field("borderScale", &Image::m_borderScale)
        .Field("hollow", &Image::m_hollow)
        .Field("fill", &Image::m_fill)
        .Field("fillReversed", &Image::m_fillReversed)
        .Field("fillAmount", &Image::m_fillAmount)
        .Field("hitAlpha", &Image::m_hitAlpha);
}

void Image::SetSprite(std::shared_ptr<Sprite> sprite)
{
    ChangeSprite(m_sprite, std::move(sprite));
}

void Image::SetOverrideSprite(std::shared_ptr<Sprite> sprite)
{
    ChangeSprite(m_override, std::move(sprite));
}

void Image::SetFill(FillMode mode, bool reversed)
{
    SetForQuads(m_fill, mode);
    SetForQuads(m_fillReversed, reversed);
}

Vec2 Image::NaturalSize() const
{
    return ShownSprite() ? ShownSprite()->Size() : Vec2(0);
}

LayoutSize Image::Measure(UiAxis axis) const
{
    // A frame suits any size.
    if (!ShownSprite() || ShownSprite()->Borders() != Edges())
        return {};
    return {.preferred = NaturalSize()[axis]};
}

bool Image::IsSolidAt(Vec2 local) const
{
    if (m_hitAlpha <= 0 || !ShownSprite())
        return true;
    const Slices slices = Slice();
    for (std::size_t slice = 0; slice < 9; ++slice) {
        const Rect area = Slices::Cell(slices.positions, slice % 3, slice / 3);
        const Rect uv = Slices::Cell(slices.uvs, slice % 3, slice / 3);
        // The point's share of the cell selects the same share of the cell's uv.
        if (area.Contains(local))
            return ShownSprite()->AlphaAt(uv.min + uv.Size() * (local - area.min) / area.Size()) >=
                   m_hitAlpha;
    }
    // Reached where keeping the aspect leaves part of the rectangle uncovered.
    return false;
}

void Image::BuildQuads(Quads& quads)
{
    constexpr std::size_t Middle = 4;
    const Sprite* sprite = ShownSprite().get();
    const Slices slices = Slice();
    for (std::size_t slice = 0; slice < 9; ++slice) {
        const Rect area = Slices::Cell(slices.positions, slice % 3, slice / 3);
        // Empty cells are skipped; without borders only the middle one remains.
        if (!HasArea(area) || (slice == Middle && m_hollow))
            continue;

        Quad quad = Quad::Over(area, Slices::Cell(slices.uvs, slice % 3, slice / 3), GetColor(),
                               sprite ? sprite->GetTexture() : nullptr);
        const std::optional<Color> plain = sprite && slice == Middle ? sprite->PlainMiddle() : std::nullopt;
        // A plain middle of 300 by 200 is 60000 and keeps its texture, while 250 by 250 just
        // reaches the limit. A fully transparent one loses its texture at any size.
        if (plain && (plain->a == 0 || area.Width() * area.Height() >= LargeArea)) {
            quad.color = quad.color * *plain;
            quad.texture = nullptr;
        }
        AddFilled(quads, std::move(quad));
    }
}

Rect Image::Area() const
{
    const Rect rect = GetRect().LocalRect();
    if (!m_keepAspect || !ShownSprite())
        return rect;
    // The tighter direction decides: a sprite of 100 by 50 in a square of 200 has room for 2 and 4
    // times its size, and becomes 200 by 100, centred.
    const Vec2 room = rect.Size() / NaturalSize();
    const Vec2 half = NaturalSize() * std::min(room.x, room.y) / 2.0f;
    return {rect.Center() - half, rect.Center() + half};
}

Image::Slices Image::Slice() const
{
    const Rect area = Area();
    const Sprite* sprite = ShownSprite().get();
    const Edges borders = sprite ? sprite->Borders() : Edges();
    // One, not zero, without a sprite, because the uvs are divided by it.
    const Vec2 whole = sprite ? sprite->Size() : Vec2(1);

    // Shrinks the borders where opposite ones would overlap: 40 in total across a width of 20
    // gives at most 0.5. Both axes share the smaller scale, so corners keep their shape. The uvs
    // do not depend on it.
    float scale = m_borderScale;
    for (const UiAxis axis : UiAxes)
        if (borders.Total()[axis] > 0)
            scale = std::min(scale, std::max(area.Size()[axis], 0.0f) / borders.Total()[axis]);
    return {{area.min, area.min + borders.Lower() * scale, area.max - borders.Upper() * scale, area.max},
            {Vec2(0), borders.Lower() / whole, 1.0f - borders.Upper() / whole, Vec2(1)}};
}

void Image::AddFilled(Quads& quads, Quad quad) const
{
    if (m_fill == FillMode::None || m_fillAmount >= 1) {
        quads.Add(std::move(quad));
        return;
    }
    if (m_fillAmount <= 0)
        return;

    const Polygon whole(quad.corners.begin(), quad.corners.end());
    // The cut is placed by the whole area and not by the cell, so that it runs straight through
    // all nine slices.
    const Rect area = Area();
    const float sign = m_fillReversed ? -1 : 1;
    if (m_fill != FillMode::Radial) {
        // Growth points the way the fill advances, and the part behind the line is kept. At 0.25
        // of a width of 100 the line lies 25 left of the centre, which leaves the left quarter;
        // reversed, it leaves the right one.
        const Vec2 growth = (m_fill == FillMode::Horizontal ? Vec2(1, 0) : Vec2(0, 1)) * sign;
        AddFan(quads, quad,
               Cut(whole, area.Center() + growth * area.Size() * (m_fillAmount - 0.5f), -growth));
        return;
    }

    // Each half of the dial is convex, and so is what the hand has swept of it.
    const float angle = m_fillAmount * 2 * Pi;
    // The hand starts at the top and turns clockwise, or the other way when reversed. At 0.25 this
    // normal is (0, 1), which keeps the upper part of the first half: the top right quarter.
    const Vec2 behindHand(-std::cos(angle) * sign, std::sin(angle));
    const Polygon firstHalf = Cut(whole, area.Center(), {sign, 0});
    if (m_fillAmount > 0.5f) {
        // Past one half, the first half is drawn whole and only the second is cut by the hand.
        AddFan(quads, quad, firstHalf);
        AddFan(quads, quad, Cut(Cut(whole, area.Center(), {-sign, 0}), area.Center(), behindHand));
    } else {
        AddFan(quads, quad, Cut(firstHalf, area.Center(), behindHand));
    }
}

void Image::ChangeSprite(std::shared_ptr<Sprite>& member, std::shared_ptr<Sprite> sprite)
{
    if (member == sprite)
        return;
    member = std::move(sprite);
    InvalidateQuads();
    // The natural size, which Measure reports, may differ with the new sprite.
    InvalidateLayout();
}

} // namespace engine
