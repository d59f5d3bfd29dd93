/*
 * Carries out the local hider's requests: most become a skill message to the server, while jumping
 * and watching team-mates are handled on the client. OnUpdate clears each request from the input
 * component as it acts on it. The end of a model change arrives separately, as an event that
 * unlocks the hider and returns a living one to the hider camera.
 */
#include "client/world/controls/HiderCompoment.h"

#include "client/fx/AudioManager.h"
#include "client/fx/EffectManager.h"
#include "client/net/NetworkManager.h"
#include "client/world/SceneManager.h"
#include "client/world/camera/CameraCompoment.h"
#include "client/world/camera/DieCameraCompoment.h"
#include "client/world/movement/MovementObserver.h"
#include "engine/render/Camera.h"

namespace client {
namespace {

constexpr int SpeedUpEffect = 5000006;
constexpr int RubberSound = 310113;

void UseSkill(std::string_view skill)
{
    NetworkManager::SendCustom(CLIENT_CUSTOMMSG_OPERATION, OPR_CUSTOMMSG_CLIENT_USE_SKILL, skill);
}

// The egg flies the way the hider faces, as every client knows it from the hider's last report. A locked
// hider's camera turns without the prop, so the prop turns to the view, and reports it, before it throws.
void FaceTheView(BaseEntity& hider, const Camera& camera)
{
    const Vec3 look = camera.GetTransform().Forward();
    // Dropping y keeps the prop upright: a view that looks down turns it about the vertical
    // without tipping it.
    hider.SetOrient(Vec3(look.x, 0, look.z), true);
    if (const Handle<MovementObserver> observer = hider.GetComponent<MovementObserver>())
        observer->SyncNow();
}

} // namespace

void HiderCompoment::OnCreate(BaseEntity& entity)
{
    Compoment::OnCreate(entity);
    m_input = entity.GetCompoment<PlayerInputCompoment>();
    Listen(GameEventTypes::HiderChangeModelComplete, {this, &HiderCompoment::OnChangeModelComplete});
}

void HiderCompoment::OnUpdate()
{
    Compoment::OnUpdate();
    BaseEntity* entity = Entity();
    // Requests stay set while the entity is missing, and are carried out once it is there.
    if (!m_input || !entity)
        return;
    PlayerInputCompoment& input = *m_input;
    if (std::exchange(input.isAddSpeed, false)) {
        EffectManager::Play(SpeedUpEffect, entity, entity->GetTransform(), 0, EffectRuntimeQuality::High);
        UseSkill("5002");
    }
    if (std::exchange(input.isChangeModel, false))
        UseSkill("5001");
    if (std::exchange(input.isUseRubber, false)) {
        // Heard where the listener is, as the interface's own sounds are.
        if (const Handle<Camera> camera = SceneManager::mainCamera()) {
            AudioManager::PlayAudio(RubberSound, camera->GetTransform());
            // Has to come before UseSkill, so that the new facing is reported ahead of the throw.
            FaceTheView(*entity, *camera);
        }
        // Sent even without a camera; the throw then goes by the facing last reported.
        UseSkill("5004");
    }
    if (std::exchange(input.isWhistle, false))
        UseSkill("5005");
    if (std::exchange(input.isLookOther, false))
        LookOther();
    if (std::exchange(input.isJump, false))
        entity->SetMovementMode(MovementMode::Jump);
}

void HiderCompoment::LookOther()
{
    // Dereferenced unchecked: OnUpdate, the caller, has already made sure of the entity.
    BaseEntity& entity = *Entity();
    // The two cameras are different types, so one branch is cast to the shared base to give the
    // conditional a single type.
    PlayerCamera* camera = entity.IsDead()
                               ? static_cast<PlayerCamera*>(entity.GetCompoment<DieCameraCompoment>().Get())
                               : entity.GetCompoment<CameraCompoment>().Get();
    m_watch.LookOther(camera);
}

void HiderCompoment::OnChangeModelComplete(CustomParam& args)
{
    BaseEntity* entity = Entity();
    if (!entity)
        return LogInfo::LogError("entity is null");
    // The event carries the id of the entity that changed; other players' changes must not unlock
    // this one.
    if (args.GetLong(0) != entity->ID())
        return;
    if (m_input)
        m_input->isLock = false;
    // A dead hider is unlocked too, but keeps its current camera.
    if (!entity->IsDead())
        entity->SetCurCameraCompoment(CameraCompomentType::Hider);
}

} // namespace client
