#include "client/world/camera/CameraCompoment_Two.h"

namespace client {
namespace {

constexpr float MaxHeight = 20;
constexpr float MoveSpeed = 10;

} // namespace

void CameraCompoment_Two::OnCreate(BaseEntity& entity)
{
    PlayerCamera::OnCreate(entity);
    Listen(GameEventTypes::CompomentEnable, {this, &CameraCompoment_Two::StorageRotation});
    Listen(GameEventTypes::CompomentDisbale, {this, &CameraCompoment_Two::StorageRotation});
}

void CameraCompoment_Two::StorageRotation()
{
    if (!m_camTra)
        return;
    // Taken as -180 to 180, so that looking a little up is not a pitch of nearly a full turn.
    const Vec3 euler = m_camTra->Euler();
    m_xRotation = WrapAngle(euler.x);
    m_yRotation = euler.y;
}

void CameraCompoment_Two::Drive(BaseEntity& /*player*/)
{
    if (const float rise = Rise(); rise != 0) {
        Vec3 at = m_camTra->Position();
        if (rise < 0)
            at.y += rise;
        else if (at.y < MaxHeight)
            at.y = std::min(at.y + rise, MaxHeight);
        m_camTra->SetPosition(at);
    }
    Fly(MoveSpeed);
    ApplyAngles();
}

} // namespace client
