#pragma once

#include "engine/ui/Edges.h"

#include <string>
#include <string_view>

namespace engine {

// A sprite as a bundle stores it.
struct SpriteData {
    static constexpr const char* Format = "sprite";

    // The bytes of a PNG file.
    std::string picture;
    // In the picture's pixels: the frame that does not stretch.
    Edges borders;
    // The picture's pixels per canvas unit.
    float density = 1;

    std::string Serialize() const;
    // Throws DataError.
    static SpriteData Parse(std::string_view bytes);
};

} // namespace engine
