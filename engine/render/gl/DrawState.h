#pragma once

#include "engine/base/Math.h"

#include <optional>

namespace engine {

// Every mode leaves the target premultiplied, with its coverage in alpha.
enum class Blend { None, Alpha, Premultiplied, Additive };

// Front faces run clockwise as they are seen.
enum class Cull { None, Back, Front };

// How the next draw calls write to the target. The defaults suit flat, see-through things.
struct DrawState {
    Blend blend = Blend::Alpha;
    Cull cull = Cull::None;
    bool depthTest = false;
    bool depthWrite = false;
    // In the target's pixels, from its lower left corner.
    std::optional<Rect> scissor = {};

    // Sets all of it, so nobody needs to put anything back.
    void Apply() const;
};

} // namespace engine
