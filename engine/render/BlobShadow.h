#pragma once

#include "engine/render/Renderer.h"

#include <optional>

namespace engine {

// A soft dark oval on the ground below its object's origin. It adds nothing to the size of a model.
class BlobShadow final : public Renderer {
public:
    static void Describe(TypeBuilder<BlobShadow>& type);

    Bounds WorldBounds() const override;

    // Along the object's x and z.
    Vec2 radius{0.5f};
    float opacity = 0.35f;

protected:
    Bounds DrawnBounds() override;
    void EnqueueVisible(DrawQueue& queue, float depth) override;

private:
    // For a radius of 1.
    struct Oval {
        Vec3 center;
        Vec3 across;
        Vec3 along;
        float strength;
    };

    // Looks for the ground only when the object has moved.
    const Oval& Place();

    Oval m_oval{};
    std::optional<std::uint32_t> m_placedVersion;
};

} // namespace engine
