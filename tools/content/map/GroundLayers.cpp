#include "tools/content/map/GroundLayers.h"

#include "tools/content/map/GroundPieces.h"

#include <algorithm>
#include <numeric>

namespace tools {

namespace {

// Faces up to this much higher are layers laid over the ground, such as paths and rings on a lawn.
constexpr float Reach = 0.1f;
// Faces closer in height than this are one layer, and are left to each other.
constexpr float SameHeight = 1e-4f;
// How far a cut face reaches under the edge of the one that hides it: at least that, and far enough that a
// look under the edge, through the gap between the two, meets it unless it comes in at less than a degree and
// a half.
constexpr float Margin = 0.02f;
constexpr float UnderEdge = 40;
// Within about 8 degrees of level.
constexpr float Level = 0.99f;

struct Floor {
    std::size_t node;
    // Of its first vertex in the node's lit surface.
    std::size_t first;
    std::array<Vec2, 3> corners;
    float height;
    Vec2 low;
    Vec2 high;
};

std::vector<Floor> LevelFaces(const Recipe& recipe)
{
    std::vector<Floor> floors;
    for (std::size_t n = 0; n < recipe.nodes.size(); ++n) {
        const RecipeNode& node = recipe.nodes[n];
        const auto lit = node.surfaces.find(Surface::Lit);
        if (!node.IsGround() || lit == node.surfaces.end())
            continue;
        const std::vector<Vertex>& vertices = lit->second;
        for (std::size_t i = 0; i + 2 < vertices.size(); i += 3) {
            Floor floor{n, i, {}, 0, Vec2(1e9f), Vec2(-1e9f)};
            float low = 1e9f;
            float high = -1e9f;
            bool up = true;
            for (std::size_t k = 0; k < 3; ++k) {
                const Vec3 world(node.toModel * Vec4(vertices[i + k].position, 1));
                up = up && Normalized(Vec3(node.toModel * Vec4(vertices[i + k].normal, 0))).y > Level;
                floor.corners[k] = {world.x, world.z};
                floor.low = glm::min(floor.low, floor.corners[k]);
                floor.high = glm::max(floor.high, floor.corners[k]);
                low = std::min(low, world.y);
                high = std::max(high, world.y);
            }
            floor.height = (low + high) / 2;
            if (up && high - low < SameHeight)
                floors.push_back(floor);
        }
    }
    return floors;
}

bool SameCorner(const Vec2& a, const Vec2& b)
{
    return glm::distance(a, b) < 1e-4f;
}

float Cross(const Vec2& a, const Vec2& b)
{
    return a.x * b.y - a.y * b.x;
}

// A convex part of one layer of the ground, seen from above, which hides what lies a little below it.
struct Cover {
    Polygon corners;
    float height;
    Vec2 low;
    Vec2 high;
};

bool AreNear(const Vec2& lowA, const Vec2& highA, const Vec2& lowB, const Vec2& highB)
{
    return glm::all(glm::lessThanEqual(lowA, highB)) && glm::all(glm::lessThanEqual(lowB, highA));
}

// The two as one, if they share an edge and make a convex polygon together.
std::optional<Polygon> Joined(const Polygon& a, const Polygon& b)
{
    const std::size_t n = a.size();
    const std::size_t m = b.size();
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = 0; j < m; ++j) {
            if (!SameCorner(b[j], a[(i + 1) % n]) || !SameCorner(b[(j + 1) % m], a[i]))
                continue;
            Polygon joined;
            for (std::size_t k = 0; k < n; ++k)
                joined.push_back(a[(i + 1 + k) % n]);
            for (std::size_t k = 2; k < m; ++k)
                joined.push_back(b[(j + k) % m]);
            // Corners in a straight line go; any that turns the other way leaves the two apart.
            const float sense = Cross(a[1] - a[0], a[2] - a[1]) > 0 ? 1.0f : -1.0f;
            Polygon kept;
            for (std::size_t k = 0; k < joined.size(); ++k) {
                const Vec2 in = joined[k] - joined[(k + joined.size() - 1) % joined.size()];
                const Vec2 out = joined[(k + 1) % joined.size()] - joined[k];
                const float turn = sense * Cross(in, out);
                if (turn < -1e-5f * glm::length(in) * glm::length(out))
                    return std::nullopt;
                if (turn > 1e-5f * glm::length(in) * glm::length(out))
                    kept.push_back(joined[k]);
            }
            return kept;
        }
    }
    return std::nullopt;
}

// The faces of each layer, joined into as few convex polygons as they readily make.
std::vector<Cover> Covers(const std::vector<Floor>& floors)
{
    std::vector<Cover> covers;
    for (const Floor& floor : floors)
        covers.push_back(
            {Polygon(floor.corners.begin(), floor.corners.end()), floor.height, floor.low, floor.high});
    for (bool joining = true; joining;) {
        joining = false;
        for (std::size_t i = 0; i < covers.size(); ++i) {
            for (std::size_t j = i + 1; j < covers.size(); ++j) {
                Cover& a = covers[i];
                const Cover& b = covers[j];
                if (std::abs(a.height - b.height) > SameHeight || !AreNear(a.low, a.high, b.low, b.high))
                    continue;
                if (std::optional<Polygon> joined = Joined(a.corners, b.corners)) {
                    a.corners = std::move(*joined);
                    a.low = glm::min(a.low, b.low);
                    a.high = glm::max(a.high, b.high);
                    covers.erase(covers.begin() + static_cast<std::ptrdiff_t>(j));
                    joining = true;
                    --j;
                }
            }
        }
    }
    return covers;
}

// An edge that another part of its layer shares hides nothing beyond it, and so is cut up to exactly.
bool IsShared(const std::vector<Cover>& covers, std::size_t self, const Vec2& a, const Vec2& b)
{
    for (std::size_t other = 0; other < covers.size(); ++other) {
        if (other == self || std::abs(covers[other].height - covers[self].height) > SameHeight)
            continue;
        const Polygon& corners = covers[other].corners;
        for (std::size_t k = 0; k < corners.size(); ++k)
            if (SameCorner(corners[k], b) && SameCorner(corners[(k + 1) % corners.size()], a))
                return true;
    }
    return false;
}

// Each edge moved in by the margin, where it is not shared.
std::vector<HalfPlane> Inside(const std::vector<Cover>& covers, std::size_t self, float margin)
{
    const Polygon& corners = covers[self].corners;
    const Vec2 middle = std::accumulate(corners.begin(), corners.end(), Vec2(0)) / float(corners.size());
    std::vector<HalfPlane> planes;
    for (std::size_t k = 0; k < corners.size(); ++k) {
        const Vec2& a = corners[k];
        const Vec2& b = corners[(k + 1) % corners.size()];
        const Vec2 along = Normalized(b - a);
        Vec2 normal(-along.y, along.x);
        if (glm::dot(normal, middle - a) < 0)
            normal = -normal;
        planes.push_back({a, normal, IsShared(covers, self, a, b) ? 0 : margin});
    }
    return planes;
}

// What is left of a face once those above it within reach are taken away, as convex polygons.
std::vector<Polygon> Uncovered(const Floor& floor, const std::vector<Cover>& covers)
{
    std::vector<Polygon> pieces{Polygon(floor.corners.begin(), floor.corners.end())};
    for (std::size_t above = 0; above < covers.size(); ++above) {
        const Cover& cover = covers[above];
        const float rise = cover.height - floor.height;
        if (rise <= SameHeight || rise > Reach || !AreNear(floor.low, floor.high, cover.low, cover.high))
            continue;
        const std::vector<HalfPlane> planes = Inside(covers, above, std::max(Margin, rise * UnderEdge));
        Polygon shrunk = cover.corners;
        for (const HalfPlane& plane : planes)
            if (!shrunk.empty())
                shrunk = Clip(shrunk, plane, 1);
        if (shrunk.empty())
            continue;
        std::vector<Polygon> left;
        for (Polygon& piece : pieces) {
            for (const HalfPlane& plane : planes) {
                if (Polygon outside = Clip(piece, plane, -1); !outside.empty())
                    left.push_back(std::move(outside));
                piece = Clip(piece, plane, 1);
                if (piece.empty())
                    break;
            }
        }
        pieces = std::move(left);
    }
    return pieces;
}

} // namespace

void CutHiddenGround(Recipe& recipe)
{
    constexpr float Touching = 1e-4f;
    const std::vector<Floor> floors = LevelFaces(recipe);
    const std::vector<Cover> covers = Covers(floors);
    std::vector<std::vector<Polygon>> pieces(floors.size());
    for (std::size_t self = 0; self < floors.size(); ++self)
        pieces[self] = Uncovered(floors[self], covers);

    // Each node's lit surface again, with the pieces of a face in its place, so that faces of one height keep
    // their order. A face that was not cut may still need a corner where a piece of its neighbour meets it.
    std::map<std::size_t, std::vector<Vertex>> rebuilt;
    std::map<std::size_t, std::size_t> copied;
    for (std::size_t self = 0; self < floors.size(); ++self) {
        const Floor& floor = floors[self];
        std::vector<const Polygon*> neighbours;
        for (std::size_t other = 0; other < floors.size(); ++other)
            if (std::abs(floors[other].height - floor.height) <= SameHeight &&
                AreNear(floor.low - Touching, floor.high + Touching, floors[other].low, floors[other].high))
                for (const Polygon& piece : pieces[other])
                    neighbours.push_back(&piece);
        std::vector<Polygon> splits;
        for (const Polygon& piece : pieces[self])
            splits.push_back(WithCornersOf(piece, neighbours));
        if (splits.size() == 1 && splits[0].size() == 3 && std::ranges::equal(pieces[self][0], floor.corners))
            continue;
        const std::vector<Vertex>& lit = recipe.nodes[floor.node].surfaces[Surface::Lit];
        std::vector<Vertex>& into = rebuilt[floor.node];
        std::size_t& done = copied[floor.node];
        into.insert(into.end(), lit.begin() + static_cast<std::ptrdiff_t>(done),
                    lit.begin() + static_cast<std::ptrdiff_t>(floor.first));
        done = floor.first + 3;
        AppendPieces({floor.corners, &lit[floor.first]}, pieces[self], splits, into);
    }
    for (auto& [node, into] : rebuilt) {
        std::vector<Vertex>& lit = recipe.nodes[node].surfaces[Surface::Lit];
        into.insert(into.end(), lit.begin() + static_cast<std::ptrdiff_t>(copied[node]), lit.end());
        lit = std::move(into);
    }
}

} // namespace tools
