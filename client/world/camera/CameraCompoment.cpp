/*
 * Keeps the camera behind and above the player. FitOrbit derives distance, height and starting
 * angles from the entity's size and the scene, and Drive then adjusts the height by input, applies
 * the angles, places the camera and turns the player to its heading.
 */
#include "client/world/camera/CameraCompoment.h"

#include "client/net/KzNetObjectManager.h"
#include "engine/base/Time.h"
#include "engine/render/Camera.h"

#include <cmath>

namespace client {
namespace {

constexpr float MaxHeight = 20;
constexpr float MinHeight = 0;

} // namespace

void CameraCompoment::OnCreate(BaseEntity& entity)
{
    PlayerCamera::OnCreate(entity);
    Listen(GameEventTypes::CompomentEnable, {this, &CameraCompoment::OnCompomentEnable});
    Listen(GameEventTypes::HiderChangeModelComplete, {this, &CameraCompoment::OnChangeModelComplete});
    if (m_camera) {
        m_nearDis = m_camera->NearClip();
        // A near distance of 0.3 and a 60 degree view give 0.3 * tan(30), about 0.17.
        m_camFovHeight = m_nearDis * std::tan(glm::radians(m_camera->FieldOfView() / 2));
    }
}

void CameraCompoment::OnCompomentEnable()
{
    // Later enablings keep the height and angles reached so far.
    if (!m_isFirstEnable)
        return;
    m_isFirstEnable = false;
    FitOrbit();
}

void CameraCompoment::OnChangeModelComplete(CustomParam& args)
{
    if (const BaseEntity* player = Entity(); player && args.GetLong(0) == player->ID())
        FitOrbit();
}

void CameraCompoment::FitOrbit()
{
    const BaseEntity* player = Entity();
    if (!player)
        return;
    const Vec3 size = player->EntitySize();
    m_realdis = OrbitDistance(size);
    m_xRotation = StartPitch;
    m_yRotation = KzNetObjectManager::IsGuideScene() ? 90 : 0;
    // The floor of 0.5 keeps the orbit's height from vanishing for a tiny model: a size of 0.2
    // gives 1 alive and 0.5 dead.
    const float model = std::max(size.y, 0.5f);
    m_height = player->IsDead() ? model : 2 * model;
}

void CameraCompoment::Drive(BaseEntity& player)
{
    const float rise = Rise();
    if (rise > 0) {
        m_height = std::min(m_height + rise, MaxHeight);
    } else if (rise < 0) {
        // Low enough to look along the ground, never so low that the near plane dips under it.
        const float lowest = MinHeight + m_camFovHeight + m_nearDis * std::sin(glm::radians(m_xRotation)) -
                             player.EntitySize().y;
        m_height = std::max(m_height + rise, lowest);
    }
    // Before the placing, since FlatForward reads the heading from the camera's transform.
    ApplyAngles();
    const Vec3 aim = player.CameraAimPosition();
    PlaceAround(aim, aim - FlatForward() * m_realdis + Vec3(0, m_height, 0));
    const Vec3 forward = m_camTra->Forward();
    player.SetOrient(Vec3(forward.x, 0, forward.z), true);
}

} // namespace client
