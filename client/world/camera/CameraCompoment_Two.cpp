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
        const float height = m_camTra->Position().y;
        if (rise < 0)
            MoveBy(Vec3(0, rise, 0));
        else if (height < MaxHeight)
            MoveBy(Vec3(0, std::min(height + rise, MaxHeight) - height, 0));
    }
    Fly(MoveSpeed);
    ApplyAngles();
}

} // namespace client
