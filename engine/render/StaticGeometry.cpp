/*
 * Merges the meshes of the renderers below an object into one mesh in world space, on the first
 * frame. OnFirstFrame first appends all vertices, then copies the indices piece by piece in the
 * order of SortedPieces, so that pieces that look alike and lie close together become neighbours.
 * The vertices must come first, since each index is shifted by where its renderer's vertices
 * begin. In the end each merged renderer gets the shared mesh, its own ranges of indices and the
 * matrix it was merged with.
 */
#include "engine/render/StaticGeometry.h"

#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <array>
#include <functional>
#include <tuple>

namespace engine {

namespace {

// One part of one renderer's mesh.
struct Piece {
    std::size_t renderer;
    std::size_t part;
    // Pieces go by material, then by place, so that those in view tend to follow one another.
    std::tuple<std::size_t, bool, float, float> rank;
};

// Gives materials that look alike one number, even if they are separate objects, so that their
// pieces sort together. Numbers follow the order of first appearance.
std::size_t LookIndex(std::vector<const Material*>& looks, const Material& material)
{
    const auto found =
        std::ranges::find_if(looks, [&](const Material* look) { return look->LooksLike(material); });
    // Taken before push_back, which may invalidate the iterator. For a new look it equals the old
    // size, which is where the look then lands.
    const std::size_t index = found - looks.begin();
    if (found == looks.end())
        looks.push_back(&material);
    return index;
}

std::vector<Piece> SortedPieces(const std::vector<Handle<MeshRenderer>>& renderers)
{
    // In world units. A centre at x = 13 falls in cell 2, and a box counts as large when its
    // diagonal exceeds 12, as that of a flat 10 by 10 floor does with about 14.1.
    constexpr float CellSize = 6;
    std::vector<const Material*> looks;
    std::vector<Piece> pieces;
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        const MeshRenderer& renderer = *renderers[i];
        const Bounds bounds = renderer.WorldBounds();
        // Floors and long walls come last, when what stands on them already hides some of their pixels.
        const bool large = glm::length(bounds.Size()) > 2 * CellSize;
        // A NaN in the rank would break the strict order that sorting relies on, so boxes without
        // a finite centre all go to cell 0.
        const Vec3 cell = IsFinite(bounds.Center()) ? glm::floor(bounds.Center() / CellSize) : Vec3(0);
        // A part without a material, or a material without a part, yields no piece.
        const std::size_t parts =
            std::min(renderer.GetMesh()->Data().parts.size(), renderer.Materials().size());
        for (std::size_t part = 0; part < parts; ++part)
            pieces.push_back(
                {i, part, {LookIndex(looks, *renderer.Materials()[part]), large, cell.x, cell.z}});
    }
    // Pieces of equal rank stay in order of renderer, then of part.
    std::ranges::stable_sort(pieces, {}, &Piece::rank);
    return pieces;
}

// Gives the index of the first one.
std::uint32_t AppendVertices(MeshData& merged, const MeshRenderer& renderer)
{
    const auto first = static_cast<std::uint32_t>(merged.positions.size());
    const Mat4& toWorld = renderer.GetTransform().LocalToWorld();
    const glm::mat3 normalToWorld = NormalMatrix(toWorld);
    for (const Vertex& vertex : renderer.GetMesh()->Vertices()) {
        merged.positions.emplace_back(toWorld * Vec4(vertex.position, 1));
        merged.normals.push_back(normalToWorld * vertex.normal);
        merged.uvs.push_back(vertex.uv);
        merged.colors.push_back(vertex.color);
    }
    return first;
}

} // namespace

void DrawFloorsTopDown(std::span<std::uint32_t> triangles, std::span<const Vec3> positions)
{
    // Within about 8 degrees of level.
    constexpr float Level = 0.99f;
    using Triangle = std::array<std::uint32_t, 3>;
    // Where each upward triangle starts, in rising order. Only the triangles get sorted, not
    // these. If floors of height 1 and 3 start at 0 and 6, the higher one moves to 0 and the lower
    // to 6, while a wall at 3 stays.
    std::vector<std::size_t> places;
    std::vector<Triangle> floors;
    // Adding on the left avoids the wrap-around that size() - 2 would have on a short list, and
    // leaves out an incomplete last triangle.
    for (std::size_t first = 0; first + 2 < triangles.size(); first += 3) {
        const Vec3& a = positions[triangles[first]];
        // The order of the corners decides its sign, so a triangle that faces down has a negative
        // y and is not taken for a floor.
        const Vec3 outwards =
            glm::cross(positions[triangles[first + 1]] - a, positions[triangles[first + 2]] - a);
        if (Normalized(outwards).y > Level) {
            places.push_back(first);
            floors.push_back({triangles[first], triangles[first + 1], triangles[first + 2]});
        }
    }
    std::ranges::stable_sort(floors, std::greater<>(), [&](const Triangle& floor) {
        return std::max({positions[floor[0]].y, positions[floor[1]].y, positions[floor[2]].y});
    });
    for (std::size_t i = 0; i < places.size(); ++i)
        std::ranges::copy(floors[i], triangles.begin() + static_cast<std::ptrdiff_t>(places[i]));
}

void StaticGeometry::OnFirstFrame()
{
    // Without a device m_merged is left untouched.
    if (!Graphics::CanDraw())
        return;
    std::vector<Handle<MeshRenderer>> renderers = Owner().GetComponentsInChildren<MeshRenderer>();
    // Merged vertices are already in world space, where a mirrored mesh would have its triangles
    // inside out. Such renderers stay out of the merge.
    std::erase_if(renderers, [](const Handle<MeshRenderer>& renderer) {
        return !renderer->GetMesh() || Mirrors(renderer->GetTransform().LocalToWorld());
    });

    MeshData merged;
    std::vector<std::uint32_t> firstVertices;
    firstVertices.reserve(renderers.size());
    for (const Handle<MeshRenderer>& renderer : renderers)
        firstVertices.push_back(AppendVertices(merged, *renderer));

    std::vector<std::vector<MeshPart>> parts(renderers.size());
    for (const Piece& piece : SortedPieces(renderers)) {
        const Mesh& mesh = *renderers[piece.renderer]->GetMesh();
        const MeshPart source = mesh.PartFor(piece.part);
        std::vector<MeshPart>& own = parts[piece.renderer];
        // Pieces come by rank, so part 2 may arrive before part 0. The list grows to the highest
        // part so far, and the gaps fill up later.
        own.resize(std::max(own.size(), piece.part + 1));
        own[piece.part] = {merged.indices.size(), source.count};
        for (const std::uint32_t index : std::span(mesh.Indices()).subspan(source.first, source.count))
            merged.indices.push_back(firstVertices[piece.renderer] + index);
        // This piece is the tail of the indices, so sorting from its start to the end leaves the
        // earlier pieces alone.
        DrawFloorsTopDown(std::span(merged.indices).subspan(own[piece.part].first), merged.positions);
    }

    const auto mesh = std::make_shared<Mesh>(std::move(merged));
    for (std::size_t i = 0; i < renderers.size(); ++i)
        renderers[i]->m_merged = {mesh, std::move(parts[i]), renderers[i]->GetTransform().LocalToWorld()};
}

} // namespace engine
