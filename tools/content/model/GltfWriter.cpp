/*
 * Turns a recipe into the bytes of a binary glTF file. Nodes come first, each with its mesh, then
 * the skin, the clips and the texture. Every part is put into a named list, and the index it gets
 * there is how other parts refer to it. Vertex, key and image bytes gather in one shared buffer,
 * which has to be complete before its length is written. All positions, normals, rotations and
 * bind poses pass through the same mirroring of x, so a new kind of spatial data must do so too.
 */
#include "tools/content/model/GltfWriter.h"

#include "engine/base/Json.h"
#include "engine/render/gltf/GltfPacking.h"

#include <glm/gtc/color_space.hpp>

#include <unordered_map>

namespace tools {

namespace {

using Members = Json::Members;
using Property = ModelTrack::Property;
using Joints = glm::u16vec4;

// Codes that glTF takes over from OpenGL.
enum ComponentType { UnsignedShort = 5123, UnsignedInt = 5125, Float = 5126 };
constexpr int LinearFilter = 9729;
constexpr int ClampToEdge = 33071;
constexpr const char* UnlitExtension = "KHR_materials_unlit";

// glTF is right-handed, so x is mirrored.
Vec3 Mirror(const Vec3& v)
{
    return {-v.x, v.y, v.z};
}

// Mirroring x reverses turns about y and z but leaves those about x alone. A quarter turn about
// up, (0, 0.707, 0, 0.707), becomes (0, -0.707, 0, 0.707).
Vec4 MirrorRotation(const Vec4& q)
{
    return {q.x, -q.y, -q.z, q.w};
}

template <glm::length_t N>
Json ToJson(const glm::vec<N, float>& vector)
{
    Json::Array numbers;
    for (glm::length_t i = 0; i < N; ++i)
        numbers.emplace_back(double{vector[i]});
    return numbers;
}

template <class T, class Function>
auto Gather(const std::vector<T>& items, Function get)
{
    // decltype does not evaluate items[0], so an empty list is fine and gives an empty result.
    std::vector<decltype(get(items[0]))> values;
    for (const T& item : items)
        values.push_back(get(item));
    return values;
}

// Engine data for which a glTF node has no field of its own. Components are keyed by type and
// their fields by name.
Json Extras(const ObjectData& object)
{
    Json components = Members{};
    for (const ComponentData& component : object.components) {
        Json fields = Members{};
        for (const ComponentData::Field& field : component.fields)
            fields.Set(field.name, field.value);
        components.Set(component.type, fields);
    }
    return Members{{"layer", object.layer},
                   {"tag", object.tag},
                   {"active", object.active},
                   {"from", object.from},
                   {"components", components}};
}

// Serves for one recipe: Write moves the lists out at its end, so each recipe needs a fresh
// writer.
class GltfWriter {
public:
    std::string Write(const Recipe& recipe)
    {
        // Nodes are added in the recipe's order and nothing else adds to that list, so a recipe's
        // node index is also its glTF index. Children, joints and animation targets rely on this.
        for (int index = 0; index < std::ssize(recipe.nodes); ++index)
            AddNode(recipe, index);
        if (!recipe.bones.empty())
            AddSkin(recipe);
        for (const Recipe::Clip& clip : recipe.clips)
            AddClip(clip);
        if (!recipe.texture.Pixels().empty())
            AddTexture(recipe.texture);
        // Only the root is listed, as the other nodes are reached through their parents' children.
        Add("scenes", Members{{"nodes", Json::Array{Json(0)}}});
        // Must follow every AddView, since the length is final only then. glTF allows no buffer of
        // zero bytes, so a recipe without any data gets none.
        if (!m_buffer.empty())
            Add("buffers", Members{{"byteLength", int(m_buffer.size())}});
        Add("extensionsUsed", UnlitExtension);

        Json document = Members{{"asset", Members{{"version", "2.0"}}}, {"scene", 0}};
        for (auto& [list, items] : m_lists)
            document.Set(list, std::move(items));
        return BinaryGltf(document.Dump(), m_buffer);
    }

private:
    int Add(const std::string& list, Json item)
    {
        // A list comes into being with its first item, so no empty array is written, which glTF
        // would not allow.
        m_lists[list].push_back(std::move(item));
        return int(m_lists[list].size()) - 1;
    }

    // Pads the buffer to a multiple of four, so that the next view starts aligned for floats and
    // 32-bit indices. The view's own length leaves the padding out: 6 bytes at offset 0 fill the
    // buffer to 8, and the next view starts at 8.
    int AddView(std::string_view bytes)
    {
        const int offset = int(m_buffer.size());
        m_buffer += bytes;
        m_buffer.resize((m_buffer.size() + 3) / 4 * 4);
        return Add("bufferViews",
                   Members{{"buffer", 0}, {"byteOffset", offset}, {"byteLength", int(bytes.size())}});
    }

    // Copies the values as they lie in memory, so T must be laid out just as `type` and
    // `component` say, like Vec3 for "VEC3" and Float. `more` brings optional members such as min
    // and max.
    template <class T>
    int AddAccessor(const std::vector<T>& values, const char* type, ComponentType component = Float,
                    Members more = {})
    {
        more.insert(more.end(), {{"bufferView", AddView({reinterpret_cast<const char*>(values.data()),
                                                         values.size() * sizeof(T)})},
                                 {"componentType", int(component)},
                                 {"count", int(values.size())},
                                 {"type", type}});
        return Add("accessors", std::move(more));
    }

    void AddNode(const Recipe& recipe, int index)
    {
        const RecipeNode& node = recipe.nodes[index];
        Json json = Members{{"name", node.object.name},
                            {"translation", ToJson(Mirror(node.position))},
                            {"rotation", ToJson(MirrorRotation(RotationKey(node.rotation)))},
                            {"scale", ToJson(node.scale)},
                            {"extras", Extras(node.object)}};
        Json::Array children;
        // Parents come before their children, so only later nodes can be children of this one.
        for (int other = index + 1; other < std::ssize(recipe.nodes); ++other)
            if (recipe.nodes[other].object.parent == index)
                children.emplace_back(other);
        if (!children.empty())
            json.Set("children", children);

        Json::Array primitives;
        for (const auto& [surface, triangles] : node.surfaces)
            primitives.push_back(Primitive(surface, triangles, node.skinned));
        if (!primitives.empty())
            json.Set("mesh", Add("meshes", Members{{"primitives", primitives}}));
        // The only skin has index 0. Write adds it after the nodes, which is fine because
        // references are plain numbers.
        if (!primitives.empty() && node.skinned)
            json.Set("skin", 0);
        Add("nodes", json);
    }

    // Builds an indexed mesh from loose triangles. A flat quad given as a b c, a c d has six
    // vertices; equal ones merge into four with the indices 0 1 2, 0 2 3, and swapping for the
    // mirrored x makes these 0 2 1, 0 3 2.
    Json Primitive(Surface surface, const std::vector<Vertex>& triangles, bool skinned)
    {
        std::vector<Vertex> vertices;
        std::vector<std::uint32_t> indices;
        std::unordered_map<std::string_view, std::uint32_t> known;
        for (const Vertex& vertex : triangles) {
            // Vertices merge only when all their bytes are equal, so corners that differ in normal
            // or colour stay apart. The keys point into `triangles`, which does not change while
            // the map is in use.
            const std::string_view bytes(reinterpret_cast<const char*>(&vertex), sizeof vertex);
            const auto [entry, added] = known.emplace(bytes, vertices.size());
            if (added)
                vertices.push_back(vertex);
            indices.push_back(entry->second);
        }
        // Mirroring turns each triangle inside out. Swapping two corners makes it
        // counter-clockwise again when seen from the side of its normal, which is the front in
        // glTF.
        for (std::size_t first = 0; first < indices.size(); first += 3)
            std::swap(indices[first + 1], indices[first + 2]);
        for (Vertex& vertex : vertices) {
            vertex.position = Mirror(vertex.position);
            vertex.normal = Mirror(vertex.normal);
        }
        return Members{{"attributes", Attributes(vertices, surface == Surface::Textured, skinned)},
                       {"indices", AddAccessor(indices, "SCALAR", UnsignedInt)},
                       {"material", MaterialFor(surface)}};
    }

    Json Attributes(const std::vector<Vertex>& vertices, bool textured, bool skinned)
    {
        // glTF demands min and max for positions. The vertices are already mirrored here, so the
        // bounds match what is written.
        const Bounds bounds = BoundsOf(vertices).value_or(Bounds{});
        // glTF takes vertex colours as linear, while the recipe's are sRGB. Alpha is not
        // converted.
        const auto linear = [](const Vertex& v) { return glm::convertSRGBToLinear(v.color.ToVec4()); };
        Json json;
        json.Set("POSITION", AddAccessor(Gather(vertices, [](const Vertex& v) { return v.position; }), "VEC3",
                                         Float, {{"min", ToJson(bounds.min)}, {"max", ToJson(bounds.max)}}));
        json.Set("NORMAL", AddAccessor(Gather(vertices, [](const Vertex& v) { return v.normal; }), "VEC3"));
        json.Set("COLOR_0", AddAccessor(Gather(vertices, linear), "VEC4"));
        if (textured) {
            // glTF counts v from the top of the image, so 0.25 becomes 0.75.
            const auto topDown = [](const Vertex& v) { return Vec2(v.uv.x, 1 - v.uv.y); };
            json.Set("TEXCOORD_0", AddAccessor(Gather(vertices, topDown), "VEC2"));
        }
        if (skinned) {
            // Each vertex follows a single bone with full weight. The other three joints are
            // fillers whose weight is zero.
            const auto joints = [](const Vertex& v) { return Joints(v.bone, 0, 0, 0); };
            json.Set("JOINTS_0", AddAccessor(Gather(vertices, joints), "VEC4", UnsignedShort));
            json.Set("WEIGHTS_0", AddAccessor(std::vector(vertices.size(), Vec4(1, 0, 0, 0)), "VEC4"));
        }
        return json;
    }

    // Makes a material when its surface is first met and then returns the same index, so all nodes
    // share at most one material for each kind of surface.
    int MaterialFor(Surface surface)
    {
        if (const auto found = m_materials.find(surface); found != m_materials.end())
            return found->second;
        // glTF treats a material as fully metallic unless told otherwise.
        Json shading = Members{{"metallicFactor", 0}};
        // Texture 0 is the one that AddTexture adds, later than the materials that name it.
        if (surface == Surface::Textured)
            shading.Set("baseColorTexture", Members{{"index", 0}});
        Json material = Members{{"pbrMetallicRoughness", shading}};
        if (surface == Surface::Glowing || surface == Surface::Translucent)
            material.Set("extensions", Members{{UnlitExtension, Members{}}});
        // Without this, glTF readers ignore alpha and draw the surface as opaque.
        if (surface == Surface::Translucent)
            material.Set("alphaMode", "BLEND");
        return m_materials[surface] = Add("materials", material);
    }

    void AddTexture(const Bitmap& image)
    {
        Add("images", Members{{"bufferView", AddView(image.EncodePng())}, {"mimeType", "image/png"}});
        // Clamping keeps the filter from mixing in colours from the opposite edge, which glTF's
        // default of repeating would do.
        Add("samplers", Members{{"magFilter", LinearFilter},
                                {"minFilter", LinearFilter},
                                {"wrapS", ClampToEdge},
                                {"wrapT", ClampToEdge}});
        Add("textures", Members{{"source", 0}, {"sampler", 0}});
    }

    // Bones rest unturned, so a bind pose only takes the pivot away.
    void AddSkin(const Recipe& recipe)
    {
        // For a pivot at (1, 2, 0), the mirrored position is (-1, 2, 0) and the matrix moves
        // vertices by (1, -2, 0), which puts the pivot at the origin.
        const auto bindPose = [&](int bone) {
            return Compose(-Mirror(recipe.nodes[bone].toModel[3]), {1, 0, 0, 0}, Vec3(1));
        };
        // Joints and matrices must both keep the order of recipe.bones, because a vertex's bone is
        // an index into it.
        Add("skins", Members{{"joints", Gather(recipe.bones, [](int bone) { return Json(bone); })},
                             {"inverseBindMatrices", AddAccessor(Gather(recipe.bones, bindPose), "MAT4")}});
    }

    int AddKeys(const ModelTrack& track)
    {
        if (track.property == Property::Rotation)
            return AddAccessor(Gather(track.values, MirrorRotation), "VEC4");
        // A scale has no direction, so it is left as it is. Both kinds drop the fourth number,
        // which only rotations use.
        const bool mirrored = track.property == Property::Position;
        return AddAccessor(Gather(track.values, [&](const Vec3& v) { return mirrored ? Mirror(v) : v; }),
                           "VEC3");
    }

    void AddClip(const Recipe::Clip& clip)
    {
        // Indexed by the value of Property, so the order must match that enum.
        constexpr std::array Paths{"translation", "rotation", "scale"};
        Json::Array samplers;
        Json::Array channels;
        for (const auto& [node, track] : clip.tracks) {
            // glTF demands the range of the key times. The first and last are taken for it, so a
            // track must have at least one key and its times must ascend.
            const Members range{{"min", Json::Array{Json(double{track.times.front()})}},
                                {"max", Json::Array{Json(double{track.times.back()})}}};
            // The channel is added before its sampler, so the current number of samplers is the
            // index that the sampler is about to get.
            channels.emplace_back(
                Members{{"sampler", int(samplers.size())},
                        {"target", Members{{"node", node}, {"path", Paths[int(track.property)]}}}});
            samplers.emplace_back(Members{{"input", AddAccessor(track.times, "SCALAR", Float, range)},
                                          {"output", AddKeys(track)}});
        }
        Add("animations", Members{{"name", clip.name}, {"samplers", samplers}, {"channels", channels}});
    }

    std::map<std::string, Json::Array> m_lists;
    std::map<Surface, int> m_materials;
    std::string m_buffer;
};

} // namespace

std::string WriteGltf(const Recipe& recipe)
{
    return GltfWriter().Write(recipe);
}

} // namespace tools
