#pragma once

#include "tools/content/model/Recipe.h"

namespace tools {

// Convex, its corners in order, seen from above: x and z.
using Polygon = std::vector<Vec2>;

// Keeps what lies where the distance from the line, growing along the normal, is at least the offset.
struct HalfPlane {
    Vec2 point;
    Vec2 normal;
    float offset = 0;

    float Distance(const Vec2& at) const { return glm::dot(normal, at - point) - offset; }
};

float Area(const Polygon& polygon);

// The part of a convex polygon inside the half plane, or outside it when the sign is negative; none if that
// would be too small to draw.
Polygon Clip(const Polygon& polygon, const HalfPlane& plane, float sign);

// A triangle that faces up, with its corners from above.
struct FlatFace {
    std::array<Vec2, 3> corners;
    // Its three vertices.
    const Vertex* vertices;

    Polygon Whole() const { return {corners.begin(), corners.end()}; }
    // Weighed as its corners are, which keeps colours and texture places as they were at every point.
    Vertex At(const Vec2& point) const;
};

// The piece with the corners of the others that lie on its edges put in their places, so that no crack can
// open between pieces that meet there.
Polygon WithCornersOf(const Polygon& piece, const std::vector<const Polygon*>& others);

// Triangles for pieces cut from the face, in its turning sense, each drawn with the corners that its split
// holds.
void AppendPieces(const FlatFace& face, const std::vector<Polygon>& pieces,
                  const std::vector<Polygon>& splits, std::vector<Vertex>& into);

} // namespace tools
