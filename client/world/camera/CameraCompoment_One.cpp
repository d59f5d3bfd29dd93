/*
 * Drives one camera in two modes, picked every frame by the input component's isThirdCam. In both,
 * input changes the pitch and yaw, ApplyAngles writes them to the camera, and Place then positions
 * it by the resulting heading, so that order matters. The first person sits just ahead of the eyes
 * with the player's model hidden; the third person stands behind at an adjustable height with the
 * model shown.
 */
#include "client/world/camera/CameraCompoment_One.h"

#include "client/config/ConfigManager.h"
#include "client/config/MatchTables.h"
#include "client/net/KzNetObjectManager.h"
#include "client/world/PlayerEntity.h"
#include "client/world/camera/TransparentControl.h"
#include "engine/render/Camera.h"

namespace client {
namespace {

constexpr float ThirdPitch = 45;
constexpr float DragPitchUp = -60;
constexpr float DragPitchDown = 50;
constexpr float StickPitchUp = -52;
constexpr float StickPitchDown = 60;
constexpr float maxHeight = 6;
constexpr float maxHeightNormal = 20;
constexpr float minHeight = -1;
constexpr float thridHeight = 1.3f;
constexpr float realdis = 3;
constexpr float firstdis = 0.4f;

// Turns the player about the vertical, at once.
void Turn(BaseEntity& player, float degrees)
{
    player.SetOrient(AngleAxis(degrees, Axis::Up) * player.Forward(), true);
}

} // namespace

void CameraCompoment_One::OnCreate(BaseEntity& entity)
{
    PlayerCamera::OnCreate(entity);
    // Fetched with the others of the match; the angles come from the player instead.
    ConfigManager::Get<SeekerAngleCfgLoader>();
    // The base OnCreate above fills m_input and m_camTra, and either may still be empty.
    if (KzNetObjectManager::IsGuideScene() && m_input) {
        m_input->isThirdCam = true;
        m_xRotation = ThirdPitch;
        const float size = entity.EntitySize().y;
        m_height = 3 * size;
        if (auto* player = dynamic_cast<PlayerEntity*>(&entity); player && m_camTra)
            m_camTra->Owner().GetOrAddComponent<TransparentControl>().SetTarget(*player, size);
    }
    m_yRotation = entity.GetTransform().Euler().y;
    Listen(GameEventTypes::ChangeCamera, {this, &CameraCompoment_One::OnChangeCamera});
}

void CameraCompoment_One::OnChangeCamera()
{
    const BaseEntity* player = Entity();
    if (!m_input || !player)
        return;
    if (m_input->isThirdCam) {
        m_xRotation = ThirdPitch;
        m_height = 3 * player->EntitySize().y;
    } else {
        // The height is left alone, as the first person does not use it for its place.
        m_xRotation = 0;
    }
}

void CameraCompoment_One::SetXYAngle(float x, float y)
{
    m_xRotation = std::clamp(m_xRotation + x, DragPitchUp, DragPitchDown);
    m_yRotation += y;
    if (BaseEntity* player = Entity())
        Turn(*player, y);
}

void CameraCompoment_One::Drive(BaseEntity& player)
{
    const float rise = Rise();
    if (rise > 0) {
        const auto* seeker = dynamic_cast<const PlayerEntity*>(&player);
        // A player whose Captors() is true may rise to 6, others to 20: from 5.9, a step of 0.3
        // stops at 6.
        m_height = std::min(m_height + rise, seeker && seeker->Captors() ? maxHeight : maxHeightNormal);
    } else if (rise < 0) {
        m_height = std::max(m_height + rise, minHeight);
    }
    const Vec3 turn = m_input->GetInput().rotateInput;
    if (turn != Vec3(0)) {
        // The limits differ from those of SetXYAngle: a pitch of -60 left there becomes -52 at the
        // next turn of 1 degree.
        m_xRotation = std::clamp(m_xRotation + turn.x, StickPitchUp, StickPitchDown);
        m_yRotation += turn.y;
    }
    ApplyAngles();
    Place(player);
    if (m_input->isDown) {
        Vec3 at = m_camTra->Position();
        at.y = player.Position().y + 0.1f;
        // Lowered where it stands, unless that would take it behind a wall it had risen over.
        m_camTra->SetPosition(Unblocked(player.Position() + Vec3(0, thridHeight, 0), at,
                                        m_input->isThirdCam ? Margins::Count : Margins::Ignore));
    }
    if (turn.y != 0)
        Turn(player, turn.y);
}

void CameraCompoment_One::ShowOwnModel(BaseEntity& player, bool shown)
{
    // Equal values mean a change is due: hidden and to be shown, or shown and to be hidden.
    // Otherwise this returns, so calls made every frame reach Show or Hide just once per change.
    if (m_ownModelHidden != shown)
        return;
    m_ownModelHidden = !shown;
    if (shown)
        player.Show();
    else
        player.Hide();
}

void CameraCompoment_One::Place(BaseEntity& player)
{
    const Vec3 forward = FlatForward();
    const Vec3 eyes = player.Position() + Vec3(0, thridHeight, 0);
    ShowOwnModel(player, m_input->isThirdCam);
    if (m_input->isThirdCam) {
        if (m_camera)
            m_camera->SetNearClip(0.3f);
        PlaceAround(eyes, player.Position() - forward * realdis + Vec3(0, m_height, 0));
    } else {
        if (m_camera)
            m_camera->SetNearClip(0.01f);
        // Facing a wall, the camera stops 0.05 short of it, farther than the near distance of
        // 0.01, so the wall is still drawn.
        m_camTra->SetPosition(Unblocked(eyes, eyes + forward * firstdis, Margins::Ignore));
        player.SetOrient(forward, true);
    }
}

} // namespace client
