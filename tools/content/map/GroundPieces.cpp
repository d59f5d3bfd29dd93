/*
 * Helpers for cutting flat triangles seen from above into convex pieces and turning these back
 * into triangles. Clip makes the pieces, WithCornersOf then adds the corners of neighbouring
 * pieces to their edges, and AppendPieces takes both lists and has FlatFace::At work out each new
 * vertex from the original triangle.
 */
#include "tools/content/map/GroundPieces.h"

#include <algorithm>
#include <numeric>

namespace tools {

namespace {

// Tiny is an area, OnEdge a distance.
constexpr float Tiny = 1e-6f;
constexpr float OnEdge = 1e-5f;

} // namespace

Polygon WithCornersOf(const Polygon& piece, const std::vector<const Polygon*>& others)
{
    Polygon split;
    for (std::size_t k = 0; k < piece.size(); ++k) {
        const Vec2& a = piece[k];
        const Vec2& b = piece[(k + 1) % piece.size()];
        const float length = glm::distance(a, b);
        std::vector<std::pair<float, Vec2>> between;
        for (const Polygon* other : others) {
            for (const Vec2& corner : *other) {
                const float along = glm::dot(corner - a, b - a) / (length * length);
                const Vec2 foot = a + (b - a) * along;
                // The corner must lie on the edge and away from both ends, so a piece that is
                // listed among the others adds nothing to itself.
                if (along * length > OnEdge && (1 - along) * length > OnEdge &&
                    glm::distance(foot, corner) < OnEdge)
                    between.emplace_back(along, corner);
            }
        }
        std::ranges::sort(between, {}, &std::pair<float, Vec2>::first);
        split.push_back(a);
        // Several neighbours may bring the same corner; sorting has put such repeats side by side,
        // so comparing with the last one added is enough.
        for (const auto& [along, corner] : between)
            if (glm::distance(split.back(), corner) > OnEdge)
                split.push_back(corner);
    }
    return split;
}

float Area(const Polygon& polygon)
{
    float twice = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2& a = polygon[i];
        const Vec2& b = polygon[(i + 1) % polygon.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    // The sign depends only on the direction in which the corners run, and is dropped.
    return std::abs(twice) / 2;
}

// Sign 1 keeps the part where the plane's distance is not negative, -1 the part on its other side.
// The corners keep their direction, and the input has to be convex for the result to be one piece.
Polygon Clip(const Polygon& polygon, const HalfPlane& plane, float sign)
{
    Polygon kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2& a = polygon[i];
        const Vec2& b = polygon[(i + 1) % polygon.size()];
        const float da = sign * plane.Distance(a);
        const float db = sign * plane.Distance(b);
        if (da >= 0)
            kept.push_back(a);
        // The edge crosses the plane. With da = 1 and db = -3 the new corner lies 1 / 4 of the way
        // from a to b.
        if ((da < 0) != (db < 0))
            kept.push_back(a + (b - a) * (da / (da - db)));
    }
    // Slivers count as nothing, so callers need only test for an empty polygon.
    return Area(kept) > Tiny ? kept : Polygon{};
}

Vertex FlatFace::At(const Vec2& point) const
{
    // Solves for the weights of the three corners: the middle of the edge between corners 1 and 2
    // gives w = (0.5, 0.5) and w0 = 0. The triangle must have an area, or the matrix has no
    // inverse.
    const Vec2 origin = corners[0];
    const glm::mat2 edges(corners[1] - origin, corners[2] - origin);
    const Vec2 w = glm::inverse(edges) * (point - origin);
    const float w0 = 1 - w.x - w.y;
    const auto mix = [&](const auto& a, const auto& b, const auto& c) { return a * w0 + b * w.x + c * w.y; };
    const Vertex* v = vertices;
    Vertex vertex = v[0];
    vertex.position = mix(v[0].position, v[1].position, v[2].position);
    vertex.normal = mix(v[0].normal, v[1].normal, v[2].normal);
    vertex.uv = mix(v[0].uv, v[1].uv, v[2].uv);
    vertex.color = Color::FromVec4(mix(v[0].color.ToVec4(), v[1].color.ToVec4(), v[2].color.ToVec4()));
    return vertex;
}

// pieces[i] and splits[i] must be the same piece, before and after WithCornersOf.
void AppendPieces(const FlatFace& face, const std::vector<Polygon>& pieces,
                  const std::vector<Polygon>& splits, std::vector<Vertex>& into)
{
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Polygon& piece = pieces[i];
        const Polygon& split = splits[i];
        // No corner was added, so a fan from the first corner will do: four corners make two
        // triangles.
        if (split.size() == piece.size()) {
            for (std::size_t k = 1; k + 1 < piece.size(); ++k)
                for (const Vec2& corner : {piece[0], piece[k], piece[k + 1]})
                    into.push_back(face.At(corner));
            continue;
        }
        // Corners in a line would make a fan from one of them draw nothing along it, so the fan is from the
        // middle.
        const Vec2 middle = std::accumulate(split.begin(), split.end(), Vec2(0)) / float(split.size());
        // One triangle for each edge, so every added corner is used.
        for (std::size_t k = 0; k < split.size(); ++k)
            for (const Vec2& corner : {middle, split[k], split[(k + 1) % split.size()]})
                into.push_back(face.At(corner));
    }
}

} // namespace tools
