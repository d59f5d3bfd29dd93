#pragma once

#include <memory>
#include <string_view>

namespace engine {

class Texture;

// Glow fades all the way from its middle, Puff only towards its rim. A material's texture is drawn on a
// Square.
enum class ParticleShape { Disc, Glow, Puff, Square, Star, Spark, Ring };

constexpr std::string_view EnumNames(ParticleShape)
{
    return "Disc Glow Puff Square Star Spark Ring";
}

// Null for a Square, which needs none.
std::unique_ptr<Texture> MakeShapeTexture(ParticleShape shape);

} // namespace engine
