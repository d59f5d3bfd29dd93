/*
 * Gathers what drawing needs from a camera when the view is made, and tests boxes against the six
 * planes of its clip volume.
 */
#include "engine/render/View.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderWorld.h"

#include <algorithm>

namespace engine {

View::View(const Camera& viewer) : View(viewer, viewer.PixelSize()) {}

View::View(const Camera& viewer, IVec2 targetSize)
    : camera(viewer), layers(viewer.CullingMask()), size(targetSize),
      position(viewer.GetTransform().Position()), right(viewer.GetTransform().Right()),
      up(viewer.GetTransform().Up()), forward(viewer.GetTransform().Forward()),
      worldToClip(viewer.WorldToClip()), lighting(RenderWorld::Get().LightingFor(viewer))
{
    // A point is inside when -w <= x <= w, and likewise for y and z. Row 3 plus row 0 gives w + x,
    // which is at least 0 inside. The transpose is needed because glm indexes columns.
    const Mat4 rows = glm::transpose(worldToClip);
    planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
              rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

bool View::Sees(const Bounds& box) const
{
    // Tests the box's corner farthest along each plane's normal. For the plane x >= 0, a centre at
    // -1 with a half size of 2 gives 1, so it is seen. A box outside near an edge may still pass,
    // but none in view is dropped.
    const Vec4 center(box.Center(), 1);
    const Vec3 half = box.Size() / 2.0f;
    return std::ranges::all_of(planes, [&](const Vec4& plane) {
        return glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), half) >= 0;
    });
}

} // namespace engine
