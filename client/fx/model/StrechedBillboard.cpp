#include "client/fx/model/StrechedBillboard.h"

#include "client/world/SceneManager.h"

namespace client {

void StrechedBillboard::OnFrame()
{
    const Handle<Camera> camera = SceneManager::mainCamera();
    Transform& quad = GetTransform();
    if (!camera || !quad.Parent())
        return;
    const Vec3 along = quad.Parent()->Forward();
    const Vec3 across = Normalized(glm::cross(along, quad.Position() - camera->GetTransform().Position()));
    quad.SetRotation(LookRotation(glm::cross(across, along), along));
}

} // namespace client
