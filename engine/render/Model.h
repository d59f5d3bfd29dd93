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

// A glTF 2.0 file, binary or text, with its buffers and pictures inside it. The same asset reads as a
// Template.
//
// The file is mirrored in x, so a model still faces +z, and its linear colours become the screen's. A lone
// root node at the origin is the model's root; other roots are gathered below a new one. A node's extras may
// hold "id", "layer", "tag", "active", "from" and "components": {"Type": {"field": "value"}}. A material's
// may hold "shader", the name of a built-in one.
struct Model final : Asset {
    static constexpr const char* Format = "model";

    // Throws DataError with the reason.
    static std::shared_ptr<Model> Parse(std::string_view name, std::string_view bytes);

    TemplateData objects;
    // By the names under which the objects refer to them: "#mesh0", "#material0"...
    std::map<std::string, std::shared_ptr<Asset>, std::less<>> parts;
    std::vector<ModelAnimation> animations;
};

} // namespace engine
