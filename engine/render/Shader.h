#pragma once

#include "engine/render/gl/DrawState.h"

#include <string_view>
#include <vector>

namespace engine {

// In the order in which a camera draws them.
enum class Stage { Opaque, Sky, Shadows, Transparent };

// One of the engine's built-in ways of drawing; docs/rendering.md lists them.
struct Shader {
    struct Pass {
        std::string_view vertexSource;
        std::string_view fragmentSource;
        DrawState state;
        // The macros to define for both sources, separated by blanks.
        std::string_view defines = {};
    };

    struct Property {
        std::string_view name;
        Vec4 initial;
    };

    // Null when there is none of that name.
    static const Shader* Find(std::string_view name);

    std::string_view name;
    Stage stage;
    // A renderer draws the first, a blit the one asked for.
    std::vector<Pass> passes;
    std::vector<Property> properties;
    std::vector<std::string_view> textures;
    // Wants the corners that share a position to share a normal too.
    bool weldsNormals = false;
};

} // namespace engine
