/*
 * Turns a glTF mesh into one of the engine's, with each primitive that has triangles as a part of
 * the same MeshData. ReadGltfMesh fills in the bind poses first, because AppendPrimitive writes
 * joints and weights only when it finds some. AppendPrimitive reads the attributes, has Triangles
 * list the corners, and appends mirrored vertices with their indices. Vertices and triangles are
 * charged to the file's budgets before their data is read. The list of materials grows along with
 * the parts, so both share their indices.
 */
#include "engine/render/gltf/GltfFile.h"
#include "engine/render/gltf/GltfLooks.h"

#include <algorithm>
#include <numeric>

namespace engine {

namespace {

// Which coordinates a material's texture uses, and how they are moved.
struct UvMapping {
    int set = 0;
    Vec2 offset{0};
    Vec2 scale{1};
    float radians = 0;

    // The file's v runs down from the top of the picture.
    Vec2 Apply(Vec2 uv) const
    {
        const float sine = std::sin(radians);
        const float cosine = std::cos(radians);
        // Scale comes first, then rotation, then offset, all in the file's space, so v is flipped
        // only afterwards. With a quarter turn and an offset of (0, 1), the point (1, 0) moves to
        // (0, 0) and is returned as (0, 1).
        const Vec2 moved = offset + glm::mat2(cosine, -sine, sine, cosine) * (uv * scale);
        return {moved.x, 1 - moved.y};
    }
};

UvMapping MappingOf(const GltfFile& file, int material)
{
    if (material < 0)
        return {};
    const auto& texture =
        GltfFile::Item(file->materials, material, "material").pbrMetallicRoughness.baseColorTexture;
    UvMapping mapping{texture.texCoord};
    const Json extensions = GltfFile::Extras(texture.extensions_json_string);
    const Json* transform = extensions.Find("KHR_texture_transform");
    if (!transform)
        return mapping;
    // The extension's texCoord replaces the set named by the texture itself. Whatever is absent,
    // or is not a pair where one is needed, keeps its earlier value.
    for (const auto& [key, value] : transform->AsObject()) {
        if ((key == "offset" || key == "scale") && value.AsArray().size() == 2)
            (key == "offset" ? mapping.offset : mapping.scale) = {value.AsArray()[0].AsNumber(),
                                                                  value.AsArray()[1].AsNumber()};
        else if (key == "rotation")
            mapping.radians = static_cast<float>(value.AsNumber());
        else if (key == "texCoord")
            mapping.set = Saturate<int>(value.AsNumber());
    }
    return mapping;
}

// As a list, turned over for our mirrored space.
std::vector<std::uint32_t> Triangles(const GltfFile& file, const tinygltf::Primitive& primitive,
                                     std::size_t vertexCount)
{
    const bool fan = primitive.mode == TINYGLTF_MODE_TRIANGLE_FAN;
    const bool strip = primitive.mode == TINYGLTF_MODE_TRIANGLE_STRIP;
    const std::size_t corners = primitive.indices >= 0 ? file.CountOf(primitive.indices) : vertexCount;
    // Five corners make three triangles in a fan or strip, but one in a list. Raising the count to
    // 2 keeps the subtraction from wrapping for fewer corners.
    file.Spend(GltfFile::Budget::Triangles,
               fan || strip ? std::max<std::size_t>(corners, 2) - 2 : corners / 3);

    // Without indices the vertices are used in their own order.
    std::vector<std::uint32_t> order(vertexCount);
    std::iota(order.begin(), order.end(), 0);
    if (primitive.indices >= 0)
        order = file.Indices(primitive.indices);
    // Every later lookup by these indices relies on this check. The maximum of an empty list is
    // undefined, hence the first condition.
    if (!order.empty() && std::ranges::max(order) >= vertexCount)
        throw DataError("a mesh has an index beyond its positions");

    std::vector<std::uint32_t> triangles;
    // Corners left over at the end of a list, too few for a triangle, are dropped.
    for (std::size_t i = 0; i + 2 < order.size(); i += fan || strip ? 1 : 3) {
        // Mirroring reverses the winding, so the last two corners trade places. In a strip every
        // second triangle is reversed already and keeps its order: corners 0 1 2 3 give (0, 2, 1)
        // and (1, 2, 3). A fan gives (0, 2, 1) and (0, 3, 2).
        const std::size_t odd = strip ? i % 2 : 0;
        triangles.insert(triangles.end(), {order[fan ? 0 : i], order[i + 2 - odd], order[i + 1 + odd]});
    }
    return triangles;
}

Vec4 SummingToOne(const Vec4& weights)
{
    const float sum = glm::dot(weights, Vec4(1));
    // Weights (2, 1, 1, 0) become (0.5, 0.25, 0.25, 0). When they sum to zero, the first joint
    // takes the whole vertex, which would otherwise collapse.
    return sum > 0 ? weights / sum : Vec4(1, 0, 0, 0);
}

void AppendPrimitive(const GltfFile& file, const tinygltf::Primitive& primitive, MeshData& data)
{
    const int position = primitive.attributes.at("POSITION");
    file.Spend(GltfFile::Budget::Vertices, file.CountOf(position));
    const std::vector<Vec4> positions = file.Vectors(position);
    // A missing attribute gets the fallback for each vertex. All lists must be as long as the
    // positions, because append reads them with one index.
    const auto attribute = [&](const std::string& name, const Vec4& fallback) {
        const auto found = primitive.attributes.find(name);
        std::vector<Vec4> values = found == primitive.attributes.end()
                                       ? std::vector(positions.size(), fallback)
                                       : file.Vectors(found->second);
        if (values.size() != positions.size())
            throw DataError(fmt::format("a mesh's {} and POSITION differ in length", name));
        return values;
    };
    const UvMapping mapping = MappingOf(file, primitive.material);
    const std::vector<Vec4> normals = attribute("NORMAL", Vec4(0));
    const std::vector<Vec4> uvs = attribute(fmt::format("TEXCOORD_{}", mapping.set), Vec4(0));
    const std::vector<Vec4> colors = attribute("COLOR_0", Vec4(1));
    const std::vector<Vec4> joints = attribute("JOINTS_0", Vec4(0));
    const std::vector<Vec4> weights = attribute("WEIGHTS_0", Vec4(0));
    const auto append = [&](std::size_t i, const Vec3& normal) {
        data.positions.push_back(MirrorVector(positions[i]));
        data.normals.push_back(MirrorVector(normal));
        data.uvs.push_back(mapping.Apply(uvs[i]));
        data.colors.push_back(Pixel::From(FromLinear(colors[i])));
        if (!data.bindPoses.empty()) {
            // Held within 16 bits, as converting a float that its integer type cannot hold is
            // undefined.
            data.joints.emplace_back(glm::clamp<4, float>(joints[i], 0, UINT16_MAX));
            data.weights.push_back(SummingToOne(weights[i]));
        }
    };

    const std::vector<std::uint32_t> triangles = Triangles(file, primitive, positions.size());
    // Indices in the file count from the primitive's own first vertex. After 100 vertices of
    // earlier primitives, its index 3 becomes 103.
    const auto first = static_cast<std::uint32_t>(data.positions.size());
    // Recorded before any index is added, since the current size is where this part starts.
    data.parts.push_back({data.indices.size(), triangles.size()});
    if (primitive.attributes.contains("NORMAL")) {
        for (std::size_t i = 0; i < positions.size(); ++i)
            append(i, normals[i]);
        for (const std::uint32_t index : triangles)
            data.indices.push_back(first + index);
        return;
    }
    // Without normals the faces are flat, so each needs corners of its own.
    file.Spend(GltfFile::Budget::Vertices, triangles.size() - std::min(triangles.size(), positions.size()));
    // The positions were charged above, so only corners beyond their number cost more: 8 positions
    // and 36 corners pay for 28.
    for (std::uint32_t i = 0; i < triangles.size(); ++i) {
        // Here i - i % 3 is the triangle's first corner: for i = 7 it is 6, and the corners are 6,
        // 7 and 8.
        const auto corner = [&](std::uint32_t k) { return Vec3(positions[triangles[i - i % 3 + k]]); };
        // The corners are already turned over but the positions are not yet mirrored, so the
        // product runs from corner 2 to corner 1 to face outwards in the file's space. Append then
        // mirrors the normal with the position. Scaling the edges first keeps tiny triangles from
        // giving a product near zero.
        append(triangles[i],
               Normalized(glm::cross(Normalized(corner(2) - corner(0)), Normalized(corner(1) - corner(0)))));
        data.indices.push_back(first + i);
    }
}

std::vector<Mat4> BindPoses(const GltfFile& file, const tinygltf::Skin& skin)
{
    // A skin without matrices gets an identity for each joint.
    std::vector<Mat4> poses = skin.inverseBindMatrices < 0 ? std::vector(skin.joints.size(), Mat4(1))
                                                           : file.Matrices(skin.inverseBindMatrices);
    if (poses.size() < skin.joints.size())
        throw DataError("a skin has fewer matrices than joints");
    // Matrices beyond the number of joints are dropped.
    poses.resize(skin.joints.size());
    std::ranges::transform(poses, poses.begin(), MirrorMatrix);
    return poses;
}

} // namespace

GltfMesh ReadGltfMesh(const GltfFile& file, int index, int skin)
{
    const tinygltf::Mesh& source = GltfFile::Item(file->meshes, index, "mesh");
    MeshData data;
    if (skin >= 0)
        data.bindPoses = BindPoses(file, GltfFile::Item(file->skins, skin, "skin"));
    std::vector<int> materials;
    for (const tinygltf::Primitive& primitive : source.primitives) {
        file.Spend(GltfFile::Budget::Primitives, 1);
        // Points and lines have mode numbers below that of triangles. A primitive skipped here has
        // still been charged, so the budget bounds this loop as well.
        if (primitive.mode < TINYGLTF_MODE_TRIANGLES || !primitive.attributes.contains("POSITION"))
            continue;
        AppendPrimitive(file, primitive, data);
        materials.push_back(primitive.material);
    }
    auto mesh = std::make_shared<Mesh>(std::move(data));
    mesh->SetName(source.name);
    return {std::move(mesh), std::move(materials)};
}

} // namespace engine
