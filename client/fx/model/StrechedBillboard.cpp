#include "client/fx/model/StrechedBillboard.h"

#include "engine/render/Camera.h"

namespace client {

void StrechedBillboard::OnFrame()
{
    // The scene's main camera, as the scene manager would give it.
    const Handle<Camera> camera = Camera::Main();
    Transform& quad = GetTransform();
    if (!camera || !quad.Parent())
        return;
    const Vec3 along = quad.Parent()->Forward();
    const Vec3 across = Normalized(glm::cross(along, quad.Position() - camera->GetTransform().Position()));
    quad.SetRotation(LookRotation(glm::cross(across, along), along));
}

} // namespace client
