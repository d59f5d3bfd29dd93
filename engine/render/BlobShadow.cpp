/*
 * Queues a flat oval at the height of the ground under its object, fainter the higher the object
 * is. Place works out the oval for a radius of 1 and keeps it until the transform's version
 * changes; the bounds and the drawing both start from it.
 */
#include "engine/render/BlobShadow.h"

#include "engine/render/DrawQueue.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/TypeRegistry.h"

#include <utility>

namespace engine {

namespace {

// Clear of the ground, and of rugs and markings on it.
constexpr float Lift = 0.03f;
// The shadow of something this far above the ground has faded away.
constexpr float FadeHeight = 5;

} // namespace

void BlobShadow::Describe(TypeBuilder<BlobShadow>& type)
{
    type.Field("radius", &BlobShadow::radius).Field("opacity", &BlobShadow::opacity);
}

Bounds BlobShadow::WorldBounds() const
{
    // A single point, so the shadow does not enlarge whatever is measured by these bounds.
    const Vec3 origin = GetTransform().Position();
    return {origin, origin};
}

const BlobShadow::Oval& BlobShadow::Place()
{
    const Transform& pose = GetTransform();
    // No version is stored at first, so the first call does the placing.
    if (const std::uint32_t version = pose.Version(); std::exchange(m_placedVersion, version) != version) {
        const Graphics::GroundProbe& probe = RenderWorld::Get().groundProbe;
        const Vec3 origin = pose.Position();
        // Without a probe or any ground, the shadow lies at the object's own height in full
        // strength.
        const float ground = (probe ? probe(Owner()) : std::nullopt).value_or(origin.y);
        // Drops the height from the axes, so a tilted object still casts a level oval.
        const Vec3 flatten(1, 0, 1);
        m_oval = {{origin.x, ground + Lift, origin.z},
                  Vec3(pose.LocalToWorld()[0]) * flatten,
                  Vec3(pose.LocalToWorld()[2]) * flatten,
                  Clamp01(1 - (origin.y - ground) / FadeHeight)};
    }
    return m_oval;
}

Bounds BlobShadow::DrawnBounds()
{
    const Oval& oval = Place();
    const Vec3 reach = glm::abs(oval.across * radius.x) + glm::abs(oval.along * radius.y);
    return {oval.center - reach, oval.center + reach};
}

void BlobShadow::EnqueueVisible(DrawQueue& queue, float)
{
    if (!Graphics::Get().Level().blobShadows)
        return;
    const Oval& oval = Place();
    // Radius and opacity come in only here, so they can change without a new placing.
    queue.AddShadow(oval.center, oval.across * radius.x, oval.along * radius.y, opacity * oval.strength);
}

} // namespace engine
