/*
 * Turns a glTF file into a tree of objects with the meshes, materials and animation tracks that
 * they use. ModelReader walks the nodes depth first and notes each node's path, the joints that
 * skins name and the meshes already read. Joints are checked and animations tied to paths after
 * the walk, since either may refer to a node anywhere in the tree.
 */
#include "engine/render/Model.h"

#include "engine/base/Strings.h"
#include "engine/render/gltf/GltfFile.h"
#include "engine/render/gltf/GltfLooks.h"

#include <fmt/ranges.h>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <set>

namespace engine {

namespace {

// Limits the recursion of AddNode. Roots have depth 0, so a chain of 201 nodes passes and one of
// 202 is refused.
constexpr int MaxDepth = 200;

// The defaults are the pose of a node that states nothing, and IsAtOrigin compares with them.
struct NodePose {
    Vec3 position{0};
    // x y z w.
    Vec4 rotation{0, 0, 0, 1};
    Vec3 scale{1};
};

NodePose Decompose(const Mat4& matrix)
{
    glm::mat3 axes(matrix);
    Vec3 scale(glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2]));
    // A rotation cannot hold a mirroring, so the sign goes into the x scale and the rotation makes
    // up the rest. A matrix that flips y alone comes out as scale (-1, 1, 1) and half a turn about
    // z.
    if (Mirrors(matrix))
        scale.x = -scale.x;
    // An axis scaled to zero has no direction left, and dividing by its length would spoil the
    // rotation, so the unit axis stands in.
    for (int i = 0; i < Vec3::length(); ++i)
        axes[i] = scale[i] == 0 ? glm::mat3(1)[i] : axes[i] / scale[i];
    const Quat rotation = glm::normalize(glm::quat_cast(axes));
    return {matrix[3], {rotation.x, rotation.y, rotation.z, rotation.w}, scale};
}

NodePose PoseOf(const tinygltf::Node& node)
{
    // A full matrix wins over separate translation, rotation and scale, which are then not looked
    // at.
    if (node.matrix.size() == sizeof(Mat4) / sizeof(float))
        return Decompose(MirrorMatrix(glm::make_mat4(node.matrix.data())));
    NodePose pose;
    if (std::ssize(node.translation) == Vec3::length())
        pose.position = MirrorVector(glm::make_vec3(node.translation.data()));
    if (std::ssize(node.rotation) == Vec4::length())
        pose.rotation = MirrorRotation(glm::make_vec4(node.rotation.data()));
    // Scale needs no mirroring: flipping x before and after a scale along the axes cancels out.
    if (std::ssize(node.scale) == Vec3::length())
        pose.scale = glm::make_vec3(node.scale.data());
    return pose;
}

// A value of the extras as a field spells it: numbers go with blanks between them, other items with
// semicolons.
std::string FieldText(const Json& value)
{
    // [1, 2, 3] becomes "1 2 3", and the nested [[1, 2], [3, 4]] becomes "1 2;3 4".
    if (!value.IsArray())
        return value.IsString() ? value.AsString() : value.Dump();
    std::string text;
    for (const Json& item : value.AsArray())
        text += (text.empty() ? "" : (item.IsNumber() ? " " : ";")) + FieldText(item);
    return text;
}

void ApplyExtras(const Json& extras, ObjectData& object)
{
    for (const auto& [key, text] :
         {std::pair("tag", &object.tag), {"layer", &object.layer}, {"from", &object.from}})
        if (const Json* value = extras.Find(key))
            *text = FieldText(*value);
    if (const Json* active = extras.Find("active"))
        object.active = *active != Json(false);
    if (const Json* components = extras.Find("components")) {
        for (const auto& [type, fields] : components->AsObject()) {
            ComponentData& component = object.GetComponent(type);
            for (const auto& [field, value] : fields.AsObject())
                component.Set(field, FieldText(value));
        }
    }
}

std::optional<ModelTrack> ReadTrack(const GltfFile& file, const tinygltf::AnimationSampler& sampler,
                                    std::string_view property)
{
    using enum ModelTrack::Property;
    using enum ModelTrack::Interpolation;
    // Other targets, such as glTF's morph "weights", give no track and are not an error.
    if (property != "translation" && property != "rotation" && property != "scale")
        return std::nullopt;
    ModelTrack track;
    track.property = property == "translation" ? Position : (property == "rotation" ? Rotation : Scale);
    // Any other spelling, or none, reads as linear.
    track.interpolation =
        sampler.interpolation == "STEP" ? Step : (sampler.interpolation == "CUBICSPLINE" ? Cubic : Linear);
    const std::size_t times = file.CountOf(sampler.input);
    // A cubic track stores tangent in, value and tangent out for each time, so 10 times need 30
    // values.
    if (file.CountOf(sampler.output) != times * (track.interpolation == Cubic ? 3 : 1))
        throw DataError("an animation's times and values differ in number");
    file.Spend(GltfFile::Budget::KeyFrames, times);
    for (const Vec4& time : file.Vectors(sampler.input))
        track.times.push_back(time.x);
    track.values = file.Vectors(sampler.output);
    if (track.times.empty() || !std::ranges::is_sorted(track.times))
        throw DataError("an animation's times are missing or out of order");
    // The tangents of a cubic track are mirrored along with its values, so the curve between the
    // keys is mirrored too.
    for (Vec4& value : track.values) {
        if (track.property == Rotation)
            value = MirrorRotation(value);
        else
            value = {track.property == Position ? MirrorVector(value) : Vec3(value), 0};
    }
    return track;
}

class ModelReader {
public:
    ModelReader(std::string_view bytes, Model& model) : m_file(bytes), m_model(model) {}

    void Read()
    {
        const std::vector<int> roots = Roots();
        // IsAtOrigin ignores scale, so a lone root that is scaled still becomes the model's root.
        if (roots.size() == 1 && IsAtOrigin(roots.front())) {
            AddNode(roots.front(), -1, "", 0);
        } else {
            // The added root is object 0, the parent index passed for every root below. It is also
            // added when the scene has no nodes.
            m_model.objects.objects.push_back({.name = m_model.Name()});
            for (const int root : roots)
                AddNode(root, 0, "", 0);
        }
        // By now m_paths holds every node reached from the roots. A joint outside it would leave a
        // renderer with a bone that names no object.
        for (const int joint : m_joints)
            if (!m_paths.contains(joint))
                throw DataError(fmt::format("the joint {} is not in the scene", joint));
        for (const tinygltf::Animation& animation : m_file->animations)
            AddAnimation(animation);
    }

private:
    const tinygltf::Node& NodeAt(int index) const { return GltfFile::Item(m_file->nodes, index, "node"); }

    std::vector<int> Roots() const
    {
        // The default scene is negative when the file names none, and the first scene is then
        // used.
        if (!m_file->scenes.empty())
            return GltfFile::Item(m_file->scenes, std::max(m_file->defaultScene, 0), "scene").nodes;
        // Without scenes, the roots are the nodes that no other node lists as a child.
        std::set<int> children;
        for (const tinygltf::Node& node : m_file->nodes)
            children.insert(node.children.begin(), node.children.end());
        std::vector<int> roots;
        for (int i = 0; i < std::ssize(m_file->nodes); ++i)
            if (!children.contains(i))
                roots.push_back(i);
        return roots;
    }

    bool IsAtOrigin(int index) const
    {
        const NodePose pose = PoseOf(NodeAt(index));
        return pose.position == NodePose().position && pose.rotation == NodePose().rotation;
    }

    // AddNode names the object with this and AddRenderer the bones, so both must get the same text
    // for a node.
    std::string IdOf(int index) const
    {
        const Json extras = GltfFile::Extras(NodeAt(index).extras_json_string);
        const Json* id = extras.Find("id");
        return id ? FieldText(*id) : fmt::format("node{}", index);
    }

    std::string NameOf(int index, const std::string& folder)
    {
        // A slash would read as a step in a path. In an animated file, a second "Arm" in the same
        // folder that is node 7 becomes "Arm#7"; a node without a name becomes "#7" in any file.
        std::string name = ReplaceAll(NodeAt(index).name, "/", "_");
        // Tracks find their objects by path, so an animated file's paths must differ.
        while (name.empty() || (!m_file->animations.empty() && !m_takenPaths.insert(folder + name).second))
            name += fmt::format("#{}", index);
        return name;
    }

    // The folder is the parent's path with its closing slash.
    void AddNode(int index, int parent, const std::string& folder, int depth)
    {
        const tinygltf::Node& node = NodeAt(index);
        // The root's own path is empty, so its name is reserved under "/", where it cannot clash
        // with a child of the same name, whose folder is "".
        ObjectData object{
            .name = NameOf(index, parent < 0 ? "/" : folder), .id = IdOf(index), .parent = parent};
        // Below the root, "Arm" has the path "Arm" and its child "Hand" has "Arm/Hand".
        const std::string path = parent < 0 ? "" : folder + object.name;
        // This also stops a node that is its own descendant, which would otherwise be walked again
        // and again.
        if (!m_paths.emplace(index, path).second)
            throw DataError(fmt::format("node {} has more than one parent", index));
        if (depth > MaxDepth)
            throw DataError("the nodes are nested too deeply");

        const auto [position, rotation, scale] = PoseOf(node);
        ComponentData& transform = object.GetComponent("Transform");
        transform.Set("position", fmt::format("{} {} {}", position.x, position.y, position.z));
        transform.Set("rotation", fmt::format("{} {} {} {}", rotation.x, rotation.y, rotation.z, rotation.w));
        transform.Set("scale", fmt::format("{} {} {}", scale.x, scale.y, scale.z));
        if (node.mesh >= 0)
            AddRenderer(node, object);
        // Comes after the transform and renderer fields, so what the extras set is set last.
        ApplyExtras(GltfFile::Extras(node.extras_json_string), object);

        std::vector<ObjectData>& objects = m_model.objects.objects;
        // Children get their parent as an index, because the list may move its objects in memory
        // as it grows. Each parent stands before its children.
        const int own = static_cast<int>(objects.size());
        objects.push_back(std::move(object));
        for (const int child : node.children)
            AddNode(child, own, path.empty() ? "" : path + "/", depth + 1);
    }

    void AddRenderer(const tinygltf::Node& node, ObjectData& object)
    {
        const bool skinned = node.skin >= 0;
        // Spent first: the mesh's bind poses are as many as the joints.
        if (skinned)
            m_file.Spend(GltfFile::Budget::Bones,
                         GltfFile::Item(m_file->skins, node.skin, "skin").joints.size());
        // Bind poses belong to the mesh, so mesh 2 worn with skin 1 is kept as "#mesh2skin1",
        // apart from a plain "#mesh2". Nodes with the same pair share one mesh.
        const std::string mesh =
            fmt::format("#mesh{}{}", node.mesh, skinned ? fmt::format("skin{}", node.skin) : "");
        if (!m_model.parts.contains(mesh))
            AddMesh(mesh, ReadGltfMesh(m_file, node.mesh, node.skin));
        ComponentData& renderer = object.GetComponent(skinned ? "SkinRenderer" : "MeshRenderer");
        renderer.Set("mesh", mesh);
        renderer.Set("materials", m_materialLists[mesh]);
        if (!skinned)
            return;
        std::vector<std::string> bones;
        // The joint numbers in glTF vertices count along this list, so the bones must keep its
        // order. The skin's index was already checked where the bones were counted.
        for (const int joint : m_file->skins[node.skin].joints) {
            bones.push_back("@" + IdOf(joint));
            m_joints.insert(joint);
        }
        renderer.Set("bones", fmt::to_string(fmt::join(bones, ";")));
    }

    void AddMesh(const std::string& name, const GltfMesh& read)
    {
        std::vector<std::string> materials;
        for (const int index : read.materials) {
            // The lookup makes an empty entry for a new name, so a material is read once and then
            // shared by all meshes that name it.
            std::shared_ptr<Asset>& material =
                m_model.parts[materials.emplace_back(fmt::format("#material{}", index))];
            if (!material)
                material = ReadGltfMaterial(m_file, index, m_textures);
        }
        m_model.parts[name] = read.mesh;
        m_materialLists[name] = fmt::to_string(fmt::join(materials, ";"));
    }

    void AddAnimation(const tinygltf::Animation& source)
    {
        ModelAnimation animation{source.name, {}, GltfFile::Extras(source.extras_json_string)};
        for (const tinygltf::AnimationChannel& channel : source.channels) {
            // A channel whose node is missing or outside the scene is dropped, but its sampler is
            // still read, so a broken one throws all the same. An animation left without tracks is
            // kept.
            const auto path = m_paths.find(channel.target_node);
            std::optional<ModelTrack> track =
                ReadTrack(m_file, GltfFile::Item(source.samplers, channel.sampler, "animation sampler"),
                          channel.target_path);
            if (track && path != m_paths.end()) {
                track->path = path->second;
                animation.tracks.push_back(std::move(*track));
            }
        }
        m_model.animations.push_back(std::move(animation));
    }

    GltfFile m_file;
    Model& m_model;
    std::map<int, std::string> m_paths;
    std::set<std::string> m_takenPaths;
    std::set<int> m_joints;
    // By mesh name, filled together with the mesh itself, so that later nodes with the same mesh
    // find its materials.
    std::map<std::string, std::string> m_materialLists;
    std::map<int, std::shared_ptr<Texture>> m_textures;
};

} // namespace

std::shared_ptr<Model> Model::Parse(std::string_view name, std::string_view bytes)
{
    auto model = std::make_shared<Model>();
    // The name must be set before reading, since Read gives it to the root that it may add.
    model->SetName(std::string(name));
    ModelReader(bytes, *model).Read();
    return model;
}

} // namespace engine
