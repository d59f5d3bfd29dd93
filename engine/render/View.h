#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Layers.h"

#include <array>

namespace engine {

class Camera;

// One sun, light from the sky and from the ground, and haze in the distance.
struct Lighting {
    static constexpr float SunStrength = 0.4f;

    Vec3 towardsSun{0.28f, 0.78f, -0.56f};
    Color sun{SunStrength, SunStrength * 0.96f, SunStrength * 0.86f};
    Color fromSky{0.68f, 0.7f, 0.76f};
    Color fromGround{0.7f, 0.69f, 0.75f};
    Color haze;
    // No haze unless the end lies beyond the start.
    float hazeStart = 0;
    float hazeEnd = 0;
};

// What one camera sees while it draws.
struct View {
    explicit View(const Camera& viewer);
    // Into a target of another size than the camera's.
    View(const Camera& viewer, IVec2 targetSize);

    bool Sees(const Bounds& box) const;
    // Along the line of sight.
    float DepthOf(const Vec3& point) const { return glm::dot(point - position, forward); }

    const Camera& camera;
    LayerMask layers;
    // Of the target, in pixels.
    IVec2 size;
    Vec3 position;
    Vec3 right;
    Vec3 up;
    Vec3 forward;
    Mat4 worldToClip;
    Lighting lighting;
    std::array<Vec4, 6> planes;
};

} // namespace engine
