/*
 * Checks that ground hidden under slightly higher layers is cut away without changing the view
 * from above. Triangles are gathered into a FaceSet, which answers for a point which heights lie
 * over it and what colour is on top. The first two tests build a small lawn as a recipe, call
 * CutHiddenGround and examine the result; the last samples the ground of a compiled scene. The
 * recipe is changed in place, so a test must gather the faces to compare with before it cuts.
 */
#include "tools/content/map/GroundLayers.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Template.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "tests/support/CompiledMap.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace tools {
namespace {

using namespace engine;

// The least upward part of a unit normal that counts as level, which allows a tilt of about 8
// degrees.
constexpr float Up = 0.99f;

// A level triangle seen from above, with its height and the colours of its corners.
struct Face {
    std::array<Vec3, 3> corners;
    std::array<Color, 3> colors;

    std::optional<Color> ColorAt(const Vec2& point) const
    {
        const auto flat = [&](int k) { return Vec2(corners[k].x, corners[k].z); };
        // The columns are the two edges from corner 0, so the inverse turns a point into its
        // weights for corners 1 and 2, and corner 0 gets the rest. The determinant is twice the
        // area; near zero there is no inverse, as for an upright triangle.
        const glm::mat2 edges(flat(1) - flat(0), flat(2) - flat(0));
        if (std::abs(glm::determinant(edges)) < 1e-9f)
            return std::nullopt;
        const Vec2 w = glm::inverse(edges) * (point - flat(0));
        // The tolerance takes in points on the border, so a point on the edge shared by two
        // triangles belongs to both and At lists its height twice.
        if (w.x < -1e-5f || w.y < -1e-5f || w.x + w.y > 1 + 1e-5f)
            return std::nullopt;
        const Vec4 mixed =
            colors[0].ToVec4() * (1 - w.x - w.y) + colors[1].ToVec4() * w.x + colors[2].ToVec4() * w.y;
        return Color::FromVec4(mixed);
    }
    // Any corner would do, because the face is level.
    float Height() const { return corners[0].y; }
};

struct FaceSet {
    std::vector<Face> faces;

    // The heights of the faces over the point, highest first, with the colour of the highest.
    std::pair<std::vector<float>, Color> At(const Vec2& point) const
    {
        std::vector<float> heights;
        Color top;
        float highest = -1e9f;
        for (const Face& face : faces) {
            if (const std::optional<Color> color = face.ColorAt(point)) {
                // With equal heights the first face keeps its colour. If no face covers the point,
                // the list is empty and the colour means nothing, so callers test the list first.
                if (face.Height() > highest)
                    top = *color;
                highest = std::max(highest, face.Height());
                heights.push_back(face.Height());
            }
        }
        std::ranges::sort(heights, std::greater<>());
        return {heights, top};
    }
};

// Takes every three vertices of a Lit surface as a triangle and moves them to model space. Slope
// is not tested here, as the fixture lays level polygons only. With groundOnly, nodes such as the
// table are left out.
FaceSet LevelFaces(const Recipe& recipe, bool groundOnly)
{
    FaceSet layers;
    for (const RecipeNode& node : recipe.nodes) {
        // The contains test comes first because at() throws for a node without a Lit surface, such
        // as the root "Map".
        if (!node.surfaces.contains(Surface::Lit) || (groundOnly && !node.IsGround()))
            continue;
        const std::vector<Vertex>& vertices = node.surfaces.at(Surface::Lit);
        for (std::size_t i = 0; i + 2 < vertices.size(); i += 3) {
            Face face;
            for (int k = 0; k < 3; ++k) {
                face.corners[k] = Vec3(node.toModel * Vec4(vertices[i + k].position, 1));
                face.colors[k] = vertices[i + k].color;
            }
            layers.faces.push_back(face);
        }
    }
    return layers;
}

// A level polygon as a fan about its first corner, each corner with a colour.
void AddFan(RecipeNode& node, const std::vector<Vec3>& corners, const std::vector<Color>& colors)
{
    std::vector<Vertex>& lit = node.surfaces[Surface::Lit];
    // A polygon of n corners gives n - 2 triangles; a rectangle becomes corners 0, 1, 2 and 0, 2,
    // 3. Colours repeat by the remainder, so a single one paints the whole polygon, but the list
    // must not be empty.
    for (std::size_t k = 1; k + 1 < corners.size(); ++k)
        for (const std::size_t corner : {std::size_t(0), k, k + 1})
            lit.push_back({corners[corner], Vec3(0, 1, 0), colors[corner % colors.size()]});
}

std::vector<Vec3> Rectangle(const Vec2& center, const Vec2& size, float height)
{
    // The order of the corners makes the triangles of the fan face upwards, in line with the
    // normal that AddFan gives them.
    const Vec2 half = size / 2.0f;
    return {{center.x - half.x, height, center.y - half.y},
            {center.x - half.x, height, center.y + half.y},
            {center.x + half.x, height, center.y + half.y},
            {center.x + half.x, height, center.y - half.y}};
}

// A lawn of two stripes in shades of green, turned and moved, with a path across both, a pond on one, a roof
// over it and a table that is no ground.
class GroundLayersTest : public testing::Test {
protected:
    GroundLayersTest()
    {
        m_recipe.AddNode("Map", -1);
        // The lawn is turned about the up axis and moved sideways, so heights stay as laid. The
        // reference is used up before the next AddNode, which may move the nodes.
        RecipeNode& lawn = m_recipe.nodes[m_recipe.AddNode("Lawn", 0, {1, 0, 2}, AngleAxis(30, Axis::Up))];
        lawn.object.layer = "Terrain";
        // Four different corner colours make a gradient, so new corners made by cutting must get
        // properly mixed colours to pass the comparison.
        AddFan(lawn, Rectangle({-2.5f, 0}, {5, 10}, 0),
               {{0.1f, 0.6f, 0.1f}, {0.3f, 0.8f, 0.2f}, {0.2f, 0.5f, 0.1f}, {0.4f, 0.9f, 0.3f}});
        AddFan(lawn, Rectangle({2.5f, 0}, {5, 10}, 0), {{0.2f, 0.7f, 0.2f}});
        AddFan(lawn, Rectangle({1, 0}, {4, 2}, 0.01f), {{0.9f, 0.8f, 0.6f}});
        const Vec3 middle(-3.5f, 0.015f, -2);
        std::vector<Vec3> pond{middle};
        // Steps of 60 degrees in radians make a hexagon about the middle; k = 6 comes back to the
        // first rim corner and closes the fan.
        for (int k = 0; k <= 6; ++k)
            pond.push_back(middle + 1.2f * Vec3(std::sin(k * 1.0472f), 0, std::cos(k * 1.0472f)));
        AddFan(lawn, pond, {{0.3f, 0.5f, 0.9f}});
        AddFan(lawn, Rectangle({3, 3}, {2, 2}, 0.5f), {{0.8f, 0.2f, 0.2f}});
        RecipeNode& table = m_recipe.nodes[m_recipe.AddNode("Table", 0, {1, 0, 2}, AngleAxis(30, Axis::Up))];
        AddFan(table, Rectangle({-3, 3}, {1, 1}, 0.01f), {{0.5f, 0.3f, 0.1f}});
    }

    Vec2 World(const Vec2& onLawn) const
    {
        // Node 1 is the lawn, since "Map" was added first as node 0.
        const Vec3 world(m_recipe.nodes[1].toModel * Vec4(onLawn.x, 0, onLawn.y, 1));
        return {world.x, world.z};
    }

    Recipe m_recipe;
};

TEST_F(GroundLayersTest, CutsWhatAHigherLayerHidesAndKeepsWhatIsSeen)
{
    const FaceSet before = LevelFaces(m_recipe, false);
    CutHiddenGround(m_recipe);
    const FaceSet after = LevelFaces(m_recipe, false);

    // From above, every point shows what it showed, in the same colour.
    for (float x = -5.5f; x <= 5.5f; x += 0.05f) {
        for (float z = -5.5f; z <= 5.5f; z += 0.05f) {
            const auto [heightsBefore, colorBefore] = before.At(World({x, z}));
            const auto [heightsAfter, colorAfter] = after.At(World({x, z}));
            ASSERT_EQ(heightsBefore.empty(), heightsAfter.empty()) << x << " " << z;
            if (heightsBefore.empty())
                continue;
            ASSERT_NEAR(heightsBefore.front(), heightsAfter.front(), 1e-5f) << x << " " << z;
            ASSERT_LT(glm::distance(colorBefore.ToVec4(), colorAfter.ToVec4()), 1e-4f) << x << " " << z;
        }
    }

    // Points are given in the lawn's own coordinates. The path spans x from -1 to 3 and z from -1
    // to 1: (1.3, 0.2) is 0.8 from its nearest edge, where the lawn must be gone, and (2.8, 0.1)
    // is 0.2 from it, where the lawn must remain. The points also avoid the diagonals of the
    // rectangles, where a height would be listed twice.
    const auto heights = [&](const Vec2& onLawn) { return after.At(World(onLawn)).first; };
    // Well inside the path and the pond, nothing lies below them.
    EXPECT_THAT(heights({1.3f, 0.2f}), testing::ElementsAre(testing::FloatNear(0.01f, 1e-5f)));
    EXPECT_THAT(heights({-3.6f, -1.9f}), testing::ElementsAre(testing::FloatNear(0.015f, 1e-5f)));
    // Near the path's edge the lawn goes on under it, so that a look under the edge meets it.
    EXPECT_EQ(heights({2.8f, 0.1f}).size(), 2u);
    // The roof is too high to count as a layer, and the table is no ground.
    EXPECT_EQ(heights({3.2f, 3.3f}).size(), 2u);
    // The table is at 0.01, just as high as the path, so height alone would not spare the lawn
    // beneath it.
    EXPECT_EQ(heights({-3.2f, 3.3f}).size(), 2u);
}

// A corner in the middle of a neighbour's edge can leave pinholes when drawn, because rounding
// puts the two borders on slightly different lines. The path crosses the border of both stripes,
// so cutting them separately could produce such corners.
TEST_F(GroundLayersTest, NoCornerOfOnePieceLiesOnTheEdgeOfAnother)
{
    CutHiddenGround(m_recipe);
    std::vector<Face> lawn;
    std::ranges::copy_if(LevelFaces(m_recipe, true).faces, std::back_inserter(lawn),
                         [](const Face& face) { return std::abs(face.Height()) < 1e-5f; });
    // Keeps the test from passing merely because there are hardly any faces to compare.
    ASSERT_GT(lawn.size(), 2u);
    int onEdges = 0;
    for (const Face& face : lawn) {
        for (int k = 0; k < 3; ++k) {
            const Vec2 a(face.corners[k].x, face.corners[k].z);
            const Vec2 b(face.corners[(k + 1) % 3].x, face.corners[(k + 1) % 3].z);
            for (const Face& other : lawn) {
                for (const Vec3& corner : other.corners) {
                    const Vec2 point(corner.x, corner.z);
                    // The position along the edge is 0 at a and 1 at b. A corner counts if it is
                    // on the line and more than 1e-4 from both ends, so shared corners do not. An
                    // edge of no length gives NaN, for which the comparisons are false.
                    const float along = glm::dot(point - a, b - a) / glm::dot(b - a, b - a);
                    const float off = glm::distance(a + (b - a) * along, point);
                    const float length = glm::distance(a, b);
                    onEdges += off < 1e-5f && along * length > 1e-4f && (1 - along) * length > 1e-4f;
                }
            }
        }
    }
    EXPECT_EQ(onEdges, 0);
}

using CompiledGroundTest = tests::CompiledMapTest;

// The market's lawn is laid in layers: stripes, sand, a disc, rings, a pond.
TEST_F(CompiledGroundTest, TheMarketsGroundIsDrawnAboutOnce)
{
    const auto bundle = Open("scenes/scene_market.bundle");
    AssetLibrary::LoadScene(*bundle->Load<Template>("Market"), SceneMode::Replace);
    FaceSet ground;
    for (Object* root : Scene::Get().Roots()) {
        for (const Handle<MeshRenderer>& renderer : root->GetComponentsInChildren<MeshRenderer>()) {
            if (renderer->Owner().Layer() != Layers::Index("Terrain") || !renderer->GetMesh())
                continue;
            const Mat4& toWorld = renderer->GetTransform().LocalToWorld();
            const std::vector<engine::Vertex> vertices = renderer->GetMesh()->Vertices();
            const std::vector<std::uint32_t>& indices = renderer->GetMesh()->Indices();
            for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
                Face face;
                bool level = true;
                for (int k = 0; k < 3; ++k) {
                    const engine::Vertex& vertex = vertices[indices[i + k]];
                    face.corners[k] = Vec3(toWorld * Vec4(vertex.position, 1));
                    // With 0 as the fourth component the normal is turned but not moved, and it is
                    // normalized again because the matrix may scale. All three corners must point
                    // up for the triangle to count.
                    level = level && Normalized(Vec3(toWorld * Vec4(vertex.normal, 0))).y > Up;
                }
                if (level)
                    ground.faces.push_back(face);
            }
        }
    }

    constexpr float Step = 0.25f;
    float seen = 0;
    float hidden = 0;
    for (float x = -20; x < 20; x += Step) {
        for (float z = -15; z < 15; z += Step) {
            // Samples the middle of each cell of a 40 by 30 area, so each point stands for 0.0625
            // of area. The colours were not filled in, so only the heights are used.
            const std::vector<float> heights = ground.At({x + Step / 2, z + Step / 2}).first;
            if (heights.empty())
                continue;
            seen += Step * Step;
            // Counts each layer between 1e-4 and 0.1 below the top one. The lower bound skips a
            // height listed twice on a shared edge, the upper one skips ground far beneath; two
            // hidden layers at a point count twice.
            hidden += Step * Step * std::ranges::count_if(heights, [&](float height) {
                          return height < heights.front() - 1e-4f && height > heights.front() - 0.1f;
                      });
        }
    }
    // The sampled area is 1200, so the ground must cover more than about 92 percent of it;
    // otherwise a scene with little ground could pass the next check.
    EXPECT_GT(seen, 1100);
    // What is left lies under the edges of the layers above.
    EXPECT_LT(hidden, seen * 0.15f);
}

} // namespace
} // namespace tools
