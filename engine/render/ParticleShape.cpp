/*
 * Paints the built-in particle shapes as coverage textures: each texel becomes a point in a square
 * from -1 to 1, and a formula for the shape turns that point into an opacity.
 */
#include "engine/render/ParticleShape.h"

#include "engine/render/Texture.h"

namespace engine {

namespace {

constexpr int Side = 128;

// 1 up to the edge, falling to 0 over the last few texels before it.
float Inside(float distance, float edge)
{
    constexpr float Softness = 0.05f;
    return 1 - glm::smoothstep(edge - Softness, edge, distance);
}

// Folds the angle from the y axis into one of five sectors and measures against a straight edge.
// The star reaches 1 at a tip and 1 / (0.809 + 1.75 * 0.588), about 0.54, at a notch 36 degrees
// away.
float StarCoverage(Vec2 point)
{
    constexpr float Sector = 2 * Pi / 5;
    constexpr float Slope = 1.75f;
    const float fromTip = std::abs(Repeat(std::atan2(point.x, point.y) + Sector / 2, Sector) - Sector / 2);
    return Inside(glm::length(point) * (std::cos(fromTip) + Slope * std::sin(fromTip)), 1);
}

// The point runs from -1 to 1 each way.
float Coverage(ParticleShape shape, Vec2 point)
{
    const float distance = glm::length(point);
    switch (shape) {
    case ParticleShape::Disc: return Inside(distance, 1);
    case ParticleShape::Glow: return 1 - glm::smoothstep(0.0f, 1.0f, distance);
    case ParticleShape::Puff: return 1 - glm::smoothstep(0.55f, 1.0f, distance);
    case ParticleShape::Star: return StarCoverage(point);
    // The exponent below 1 bends the sides inwards: the rays reach 1 along the axes but only about
    // (0.28, 0.28) on a diagonal.
    case ParticleShape::Spark:
        return Inside(std::pow(std::abs(point.x), 0.55f) + std::pow(std::abs(point.y), 0.55f), 1);
    // Taking the smaller disc from the larger leaves a band that is full from 0.84 to 0.95.
    case ParticleShape::Ring: return Inside(distance, 1) - Inside(distance, 0.84f);
    case ParticleShape::Square: break;
    }
    return 1;
}

} // namespace

std::unique_ptr<Texture> MakeShapeTexture(ParticleShape shape)
{
    if (shape == ParticleShape::Square)
        return nullptr;
    std::vector<std::uint8_t> coverage;
    // Dividing by Side - 1 puts the first texel at -1 and the last at 1.
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x)
            coverage.push_back(
                Saturate<std::uint8_t>(255 * Coverage(shape, Vec2(x, y) * (2.0f / (Side - 1)) - 1.0f)));
    auto texture = std::make_unique<Texture>(IVec2(Side), PixelFormat::Coverage);
    texture->Write(IVec2(0), IVec2(Side), coverage);
    return texture;
}

} // namespace engine
