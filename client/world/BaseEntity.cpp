/*
 * Drives the life of one entity bound to a replicated object, from loading its model through its
 * work each frame to its release or destruction. InitEntity binds the object and starts Load, a
 * routine that builds the avatar over several frames and sets m_ready, without which OnFrame does
 * nothing. From then on property changes reach OnPropertyChange, which refreshes the speeds or
 * plays the death. m_netObject doubles as the sign of being bound: Release clears it, and routines
 * that were suspended test it when they resume.
 */
#include "client/world/BaseEntity.h"

#include "client/assets/AssetLoadManager.h"
#include "client/config/ConfigManager.h"
#include "client/config/SceneTables.h"
#include "client/core/GameEventManager.h"
#include "client/core/InputManager.h"
#include "client/core/TransformUtil.h"
#include "client/fx/AudioManager.h"
#include "client/fx/EffectManager.h"
#include "client/fx/EffectObject.h"
#include "client/net/KzNetObjectManager.h"
#include "client/world/PlayerEntity.h"
#include "client/world/SceneManager.h"
#include "client/world/movement/EntityMovementController.h"
#include "engine/anim/Animator.h"
#include "engine/base/Time.h"

#include <cmath>

namespace client {
namespace {

constexpr int HiderDeathEffect = 5000003;
constexpr int DeathSound = 310106;

} // namespace

BaseEntity::BaseEntity() = default;
BaseEntity::~BaseEntity() = default;

void BaseEntity::InitEntity(std::shared_ptr<KzNetObject> netObject)
{
    // Must not be null, as it is read at once. The routine starts last because Load relies on
    // these fields.
    m_netObject = std::move(netObject);
    m_id = m_netObject->ID();
    m_configID = m_netObject->ConfigID();
    m_script = m_netObject->GetPropToString("Script").value_or("");
    Owner().SetName(fmt::format("{} - {}", m_configID, m_id));
    m_loading = StartRoutine(Load());
}

Routine BaseEntity::Load()
{
    Object& avatar = Object::Create("avatar", &Owner());
    TransformUtil::ResetPRS(avatar.GetTransform());
    m_avatarRoot = &avatar.GetTransform();
    // Release can run while this routine is suspended, so m_netObject is tested again after each
    // setup step that waits.
    co_await OnSetupAvatar();
    // Released on the way: there is nothing left to set up.
    if (!m_netObject)
        co_return;

    m_avatarReady = true;
    OnSetupLayer();
    if (m_avatarModel)
        m_animator = m_avatarModel->Owner().GetComponent<Animator>();
    if (m_animator)
        co_await OnSetupController();
    if (!m_netObject)
        co_return;

    // Listening starts before OnReady reads the speeds, so a later change to them is not missed.
    RegisterNetPropListener();
    m_ready = true;
    OnReady();
    OnSetupMovementMode();
    // Applies the hides that were counted while the model was still loading.
    SetVisible(m_hideCount <= 0);
    co_await NextFrame();
    GameEventManager::RaiseEvent(GameEventTypes::EntityCreated, this);
}

void BaseEntity::Remove(bool force)
{
    if (m_isRemoved)
        return;
    // A release leaves m_isRemoved unset, so a released entity can still be destroyed by a later
    // forced removal.
    if (!force)
        return Release();
    m_isRemoved = true;
    OnRemove();
    Owner().Destroy();
}

Routine BaseEntity::RemoveInternal(bool force)
{
    // One that was released will never be ready, and goes at once.
    while (!m_ready && m_netObject)
        co_await NextFrame();
    if (m_netObject) {
        co_await Seconds(1);
        // Sinks at one unit per second for two seconds, about two units in all, whatever the frame
        // rate.
        for (float elapsed = 0; elapsed < 2; elapsed += Time::Delta()) {
            if (m_avatarRoot)
                m_avatarRoot->SetPosition(m_avatarRoot->Position() + Axis::Up * -Time::Delta());
            co_await NextFrame();
        }
    }
    Remove(force);
}

void BaseEntity::Release()
{
    GameEventManager::RaiseEvent(GameEventTypes::EntityDestroy, this);
    m_ready = false;
    m_avatarReady = false;
    Owner().SetName(fmt::format("disabled {}", m_configID));
    // Has to come before m_netObject is cleared, since UnregisterListener does nothing without it.
    UnregisterListener();
    m_netObject = nullptr;
    m_id = -1;
    SetVisible(false);
}

void BaseEntity::OnRemove()
{
    GameEventManager::RaiseEvent(GameEventTypes::EntityDestroy, this);
    ClearAllCompoment();
    if (m_movementController)
        m_movementController->SetMode(MovementMode::Invalid);
    DestroyAnimatorController();
    LetGo();
}

// Can run twice for one entity, from OnRemove and again from OnDestroyed. The lists are therefore
// swapped for empty ones before they are walked, so that no operation or bundle is given back a
// second time.
void BaseEntity::LetGo()
{
    ClearAllCompoment();
    m_compomentDic.clear();
    UnregisterListener();
    for (const std::shared_ptr<AssetLoadOperation>& operation : std::exchange(m_loadOps, {}))
        operation->Unload();
    if (AssetLoadManager::HasInstance())
        for (const std::string& bundle : std::exchange(m_loadedBundles, {}))
            AssetLoadManager::UnLoadAssetBundle(bundle);
}

bool BaseEntity::IsDead() const
{
    return m_netObject && m_netObject->GetPropByte("Dead") != 0;
}

int BaseEntity::MaxHP() const
{
    if (!m_netObject)
        return 0;
    // The flat bonus is added before the multiplier: 100 with 20 added and a multiplier of 0.5
    // gives 120 * 1.5 = 180. RefreshSpeeds adds its bonus after multiplying.
    const int base = m_netObject->GetPropInt("MaxHP") + m_netObject->GetPropInt("MaxHPAdd");
    return Saturate<int>(static_cast<double>(base) * (1 + m_netObject->GetPropFloat("MaxHPMul")));
}

bool BaseEntity::CanInputMove() const
{
    if (!m_netObject || m_netObject->GetPropByte("CantMove") != 0 || m_netObject->GetPropByte("Dead") != 0)
        return false;
    return m_netObject->GetPropInt("PauseAction") <= 0;
}

// Flattened but not brought back to unit length: a forward pitched up by 60 degrees gives a vector
// of length 0.5.
Vec3 BaseEntity::Vector2Forward() const
{
    const Vec3 forward = Forward();
    return {forward.x, 0, forward.z};
}

float BaseEntity::Orient() const
{
    const Vec3 forward = Forward();
    // The inverse of SetOrient(float): facing (0, 0, 1) gives pi / 2, and results lie between -pi
    // and pi.
    return std::atan2(forward.z, forward.x);
}

void BaseEntity::SetOrient(const Vec3& dir, bool immediate)
{
    // One NaN or infinite component makes the sum non-finite, so a single test covers all three. A
    // direction shorter than about 1e-6 has no usable heading either, and in both cases the
    // earlier target stays.
    if (!std::isfinite(dir.x + dir.y + dir.z) || glm::dot(dir, dir) < 1e-12f)
        return;
    // Stored for an immediate turn too, or OnFrame would turn the entity back towards the previous
    // target.
    m_targetRotation = LookRotation(dir);
    if (immediate)
        GetTransform().SetRotation(*m_targetRotation);
}

void BaseEntity::SetOrient(float orient, bool immediate)
{
    SetOrient(Vec3(std::cos(orient), 0, std::sin(orient)), immediate);
}

Vec3 BaseEntity::EntitySize() const
{
    const Handle<SceneInfoLoader> loader = ConfigManager::Get<SceneInfoLoader>();
    if (!loader) {
        LogInfo::LogError("loader is null");
        return Vec3(1);
    }
    const std::string model = m_netObject ? m_netObject->GetPropString("ModelName") : std::string();
    return loader->GetModelBounds(model, KzNetObjectManager::GetSceneName());
}

Vec3 BaseEntity::CameraAimPosition() const
{
    const Vec3 position = m_avatarRoot ? m_avatarRoot->Position() : Position();
    const auto* player = dynamic_cast<const PlayerEntity*>(this);
    // Seekers, and everything outside combat and guide scenes, are aimed at by their root
    // position. Others are aimed at one full model height above it.
    if ((player && player->IsSeeker()) ||
        !(KzNetObjectManager::IsCombatScene() || KzNetObjectManager::IsGuideScene()))
        return position;
    return position + Vec3(0, EntitySize().y, 0);
}

Compoment* BaseEntity::FindCompoment(std::type_index type) const
{
    for (const CompomentEntry& entry : m_compomentDic)
        if (entry.type == type)
            return entry.component.get();
    return nullptr;
}

bool BaseEntity::HasCompomentNamed(std::string_view typeName) const
{
    return std::ranges::any_of(m_compomentDic, [&](const CompomentEntry& entry) {
        return Managers::NameOf(entry.type) == typeName;
    });
}

void BaseEntity::RemoveCompoment(std::type_index type)
{
    const auto found = std::ranges::find(m_compomentDic, type, &CompomentEntry::type);
    if (found == m_compomentDic.end())
        return;
    // This copy keeps the component alive through Destory, after its entry is gone and lookups no
    // longer find it.
    const std::shared_ptr<Compoment> component = found->component;
    m_compomentDic.erase(found);
    if (component->Entity() == this)
        component->Destory();
}

void BaseEntity::UpdateCompoment()
{
    // A component may add or remove others on the way.
    for (std::size_t i = 0; i < m_compomentDic.size(); ++i) {
        // Walked by index and held by a copy, because an added component may reallocate the list
        // and a removed one would otherwise be freed during its own update.
        const std::shared_ptr<Compoment> component = m_compomentDic[i].component;
        if (component->IsEnable() && component->Entity() == this)
            Guarded("a logic component", [&] { component->OnUpdate(); });
    }
}

// Destroys the components but leaves their entries in the list, which LetGo empties afterwards.
void BaseEntity::ClearAllCompoment()
{
    for (std::size_t i = 0; i < m_compomentDic.size(); ++i) {
        // A pooled component that was destroyed before may belong to another entity by now.
        const std::shared_ptr<Compoment> component = m_compomentDic[i].component;
        if (component->Entity() == this)
            component->Destory();
    }
}

void BaseEntity::RegisterNetPropListener()
{
    if (!m_netObject) {
        LogInfo::LogError("base entity listener net event error, netObject not find.");
        return;
    }
    m_netObject->RegisterPropertyChange({this, &BaseEntity::OnPropertyChange});
}

void BaseEntity::UnregisterListener()
{
    if (m_netObject)
        m_netObject->UnregisterPropertyChange({this, &BaseEntity::OnPropertyChange});
}

void BaseEntity::AutoUnloadAsset(std::shared_ptr<AssetLoadOperation> operation)
{
    if (operation)
        m_loadOps.push_back(std::move(operation));
}

void BaseEntity::OnFrame()
{
    if (!m_ready)
        return;
    UpdateMovement();
    if (m_targetRotation) {
        // Covers a share of the remaining angle: at the default speed of 10, a frame of 0.02 s
        // turns a fifth of it, and one of 0.1 s or longer reaches the target. The cap at 1
        // prevents overshooting.
        const float fraction = std::min(1.0f, Time::Delta() * rotateLerpSpeed);
        GetTransform().SetRotation(Slerp(GetTransform().Rotation(), *m_targetRotation, fraction));
    }
    OnUpdate();
    UpdateCompoment();
}

void BaseEntity::OnReady()
{
    RefreshSpeeds();
}

void BaseEntity::RefreshSpeeds()
{
    if (!m_netObject)
        return;
    KzNetObject& object = *m_netObject;
    // A base of 5 with a multiplier of 0.2 and 1 added gives 5 * 1.2 + 1 = 7.
    m_moveSpeed = object.GetPropFloat("MoveSpeed") * (1 + object.GetPropFloat("MoveSpeedMul")) +
                  object.GetPropFloat("MoveSpeedAdd");
    m_jumpSpeed = object.GetPropFloat("JumpSpeed") * (1 + object.GetPropFloat("JumpSpeedMul")) +
                  object.GetPropFloat("JumpSpeedAdd");
}

void BaseEntity::OnPropertyChange(KzNetObject& netObj, std::string_view propName, const Param& /*oldVal*/,
                                  const Param& /*newVal*/)
{
    constexpr std::string_view Speeds[] = {"MoveSpeed", "MoveSpeedMul", "MoveSpeedAdd",
                                           "JumpSpeed", "JumpSpeedMul", "JumpSpeedAdd"};
    // Both speeds are worked out afresh from the object whichever of their six properties changed.
    // Dead matters here only when it becomes non-zero; a return to zero does nothing.
    if (std::ranges::find(Speeds, propName) != std::end(Speeds))
        RefreshSpeeds();
    else if (propName == "Dead" && netObj.GetPropByte("Dead") != 0)
        OnDied();
}

void BaseEntity::OnDied()
{
    // Needs a bound object. What is shown depends on two camps, that of the dead entity and that
    // of the local player, which is None when there is no main player.
    KzNetObject& object = *m_netObject;
    const bool mine = KzNetObjectManager::IsMainPlayer(m_netObject);
    const std::shared_ptr<KzNetObject> mainPlayer = KzNetObjectManager::MainPlayer();
    const auto localCamp = mainPlayer ? CampOf(*mainPlayer) : PlayerType::None;
    switch (CampOf(object)) {
    case PlayerType::Hider: {
        const Vec3 at = Position() + Vec3(0, EntitySize().y / 2, 0);
        const Handle<EffectObject> effect =
            EffectManager::Play(HiderDeathEffect, this, at, Quat(1, 0, 0, 0), EffectRuntimeQuality::High);
        if (mine && effect)
            effect->SetCustomAudioId(DeathSound);
        // A dead hider vanishes for a seeker and becomes a ghost for a fellow hider; with neither
        // camp it stays as it is.
        if (localCamp == PlayerType::Seeker)
            Owner().SetActive(false);
        else if (localCamp == PlayerType::Hider)
            object.SetPropBool("CustomGhost", true);
        break;
    }
    case PlayerType::Seeker:
        PlayDeadAnimation();
        // A sound for the listener's own ear, wherever the camera is.
        if (const Handle<Camera> camera = SceneManager::mainCamera(); mine && camera)
            AudioManager::PlayAudio(DeathSound, camera->GetTransform());
        if (localCamp == PlayerType::Seeker)
            object.SetPropBool("CustomGhost", true);
        break;
    default: break;
    }
    if (mine) {
        // Clears the movement axes, so that input held at the moment of death does not linger in
        // them.
        InputManager::UpdateAxis(InputManager::horizontalAxisName, 0);
        InputManager::UpdateAxis(InputManager::verticalAxisName, 0);
    }
}

} // namespace client
