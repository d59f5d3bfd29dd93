/*
 * Flies the camera by input and carries the player's object along as its child, so that the ghost
 * keeps a fixed place in the view. SetLookTarget instead puts the camera behind and above a given
 * entity once, at a distance taken from the player's size.
 */
#include "client/world/camera/DieCameraCompoment.h"

#include "client/world/SceneManager.h"
#include "engine/render/Camera.h"

namespace client {
namespace {

constexpr float MoveSpeed = 8;
// Where the ghost floats, as seen from the camera: low in the view, which it would otherwise fill.
constexpr Vec3 GhostPlace{0, -1.9f, 3};

} // namespace

void DieCameraCompoment::OnCreate(BaseEntity& entity)
{
    PlayerCamera::OnCreate(entity);
    if (m_input)
        m_input->Reset();
}

void DieCameraCompoment::Drive(BaseEntity& player)
{
    if (const float rise = Rise(); rise != 0)
        MoveBy(Vec3(0, rise, 0));
    Fly(MoveSpeed);
    ApplyAngles();
    player.SetOrient(m_camTra->Forward(), true);
    Transform& ghost = player.GetTransform();
    if (ghost.Parent() != m_camTra.Get())
        player.Owner().SetParent(&m_camTra->Owner());
    // Written after the parenting, as local values are relative to the parent.
    ghost.SetLocalRotation(Quat(1, 0, 0, 0));
    ghost.SetLocalScale(Vec3(1));
    ghost.SetLocalPosition(GhostPlace);
}

void DieCameraCompoment::SetLookTarget(const BaseEntity& entity, float /*dis*/, float /*height*/)
{
    // There may have been no main camera at OnCreate, so it is looked up again.
    if (!m_camTra)
        if ((m_camera = SceneManager::mainCamera()))
            m_camTra = &m_camera->GetTransform();
    const BaseEntity* player = Entity();
    if (!m_camTra || !player)
        return;
    const Vec3 size = player->EntitySize();
    m_xRotation = StartPitch;
    const Vec3 aim = entity.CameraAimPosition();
    // The lift is at least 2: a size of 0.4 counts as 1 and is doubled.
    m_camTra->SetPosition(
        Unblocked(aim, aim - FlatForward() * OrbitDistance(size) + Vec3(0, 2 * std::max(size.y, 1.0f), 0)));
}

} // namespace client
