#pragma once

#include "engine/assets/TemplateData.h"
#include "engine/base/Asset.h"
#include "engine/base/Json.h"
#include "engine/base/Math.h"

#include <map>
#include <vector>

namespace engine {

// The key frames of one property of one object, in the engine's space.
struct ModelTrack {
    enum class Property { Position, Rotation, Scale };
    enum class Interpolation { Step, Linear, Cubic };

    // From the model's root; empty for the root itself.
    std::string path;
    Property property = Property::Position;
    Interpolation interpolation = Interpolation::Linear;
    // Seconds, never falling, at least one.
    std::vector<float> times;
    // A rotation is x y z w. A cubic track has three for each time: tangent in, value, tangent out.
    std::vector<Vec4> values;
};

struct ModelAnimation {
    std::string name;
    std::vector<ModelTrack> tracks;
    Json extras;
};

// The most that one model may hold, counted as it is read; a file that needs more is refused. A map's
// scenery is the largest model, with some hundreds of nodes and some tens of thousands of vertices.
struct ModelLimits {
    static constexpr std::size_t Nodes = 10'000;
    static constexpr std::size_t Primitives = 1'000;
    static constexpr std::size_t Vertices = 500'000;
    static constexpr std::size_t Triangles = 1'000'000;
    // Over all skins' joints, counted for each node that wears one.
    static constexpr std::size_t Bones = 100'000;
    static constexpr std::size_t KeyFrames = 1'000'000;
    static constexpr int TextureSide = 4096;
    static constexpr std::size_t TexturePixels = 4096 * 4096;
    // The numbers, texts, lists and objects of the file's JSON, counted before it is parsed, since the parser
    // holds each of them at many times its length; a buffer or picture inside it is one text.
    static constexpr std::size_t JsonValues = 1'000'000;
};

// A glTF 2.0 file, binary or text, with its buffers and pictures inside it. The same asset reads as a
// Template.
//
// The file is mirrored in x, so a model still faces +z, and its linear colours become the screen's. A lone
// root node at the origin is the model's root; other roots are gathered below a new one. A node's extras may
// hold "id", "layer", "tag", "active", "from" and "components": {"Type": {"field": "value"}}. A material's
// may hold "shader", the name of a built-in one.
struct Model final : Asset {
    static constexpr const char* Format = "model";

    // Throws DataError with the reason, also for a model beyond ModelLimits.
    static std::shared_ptr<Model> Parse(std::string_view name, std::string_view bytes);

    TemplateData objects;
    // By the names under which the objects refer to them: "#mesh0", "#material0"...
    std::map<std::string, std::shared_ptr<Asset>, std::less<>> parts;
    std::vector<ModelAnimation> animations;
};

} // namespace engine
