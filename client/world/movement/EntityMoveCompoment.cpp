/*
 * Turns the stick's position into a destination one frame's walk ahead, renewed each frame while
 * the stick is held, and stops the entity once when it is let go.
 */
#include "client/world/movement/EntityMoveCompoment.h"

#include "client/world/BaseEntity.h"
#include "client/world/SceneManager.h"
#include "engine/base/Time.h"
#include "engine/render/Camera.h"

namespace client {

void EntityMoveCompoment::OnCreate(BaseEntity& entity)
{
    Compoment::OnCreate(entity);
    m_input = entity.GetCompoment<PlayerInputCompoment>();
    if (const Handle<Camera> camera = SceneManager::mainCamera())
        m_camTra = &camera->GetTransform();
}

void EntityMoveCompoment::OnUpdate()
{
    Compoment::OnUpdate();
    BaseEntity* entity = Entity();
    if (!entity || entity->IsDead() || !m_input || m_input->isLock || !m_camTra)
        return;
    const Vec3& input = m_input->GetInput().posInput;
    if (input != Vec3(0)) {
        const Vec3 direction = m_camTra->Forward() * input.z + m_camTra->Right() * input.x;
        // Normalizing makes the stick give a direction only: a slight push walks as fast as a full
        // one, and a diagonal no faster. At speed 5 and 0.02 s the point lies 0.1 away.
        entity->MoveTo(entity->Position() + Normalized(direction) * Time::Delta() * entity->MoveSpeed());
        if (m_input->isThirdCam)
            entity->SetOrient(direction, false);
        m_isLastFrame = true;
    } else if (m_isLastFrame) {
        // Sent only on the first centred frame, so that an idle stick doesn't keep cancelling
        // moves begun elsewhere.
        entity->StopMove();
        m_isLastFrame = false;
    }
}

} // namespace client
