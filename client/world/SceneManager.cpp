/*
 * Moves the game between the login scene and the others, and looks after the main camera,
 * background music, blur and preloaded login characters. Both public changes first call
 * LeaveScene, then start a routine kept in m_change so that the next change can stop it. A normal
 * change loads the level, waits for the main player, sends the ready message and enters the world
 * one frame later; a failed one ends in Abandon. m_progress is updated along the way.
 */
#include "client/world/SceneManager.h"

#include "client/assets/AssetLoadManager.h"
#include "client/config/ConfigManager.h"
#include "client/config/PresentationTables.h"
#include "client/config/RoleTables.h"
#include "client/config/SceneTables.h"
#include "client/core/GameEventManager.h"
#include "client/fx/AudioManager.h"
#include "client/fx/camera/ImageEffect.h"
#include "client/net/KzNetObjectManager.h"
#include "client/net/NetworkManager.h"
#include "client/world/EntityManager.h"
#include "client/world/controls/PlayerInputCompoment.h"
#include "client/world/movement/MovementObserver.h"
#include "engine/audio/SoundSource.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"

namespace client {
namespace {

constexpr int LobbySceneType = 1;

// The path is put in lower case: "Map_A" gives "scenes/scene_map_a.bundle".
std::string BundleOf(std::string_view assetPath)
{
    return fmt::format("scenes/scene_{}.bundle", ToLower(assetPath));
}

void RaiseEnterScene(int sceneCfgID)
{
    GameEventManager::RaiseEvent(GameEventTypes::EnterScene, sceneCfgID);
    AssetLibrary::Get().ReleaseUnusedAssets();
}

} // namespace

void SceneManager::InitManager() {}

void SceneManager::LeaveScene()
{
    // A change still under way would otherwise finish too, and set the player up twice.
    StopRoutine(m_change);
    // The routine just stopped may have switched events off for its load. They must be on again
    // before ExitScene is raised below.
    GameEventManager::SetEnableEventFiring(true);
    ClearPreLoadLoginEntity();
    AssetLoadManager::OnDispose();
    GameEventManager::RaiseEvent(GameEventTypes::ExitScene);
}

void SceneManager::ChangeLoginScene()
{
    SceneManager& self = Self();
    self.LeaveScene();
    self.m_change = self.StartRoutine(self.ChangeLoginInternal());
}

void SceneManager::ChangeScene(int sceneCfgID)
{
    SceneManager& self = Self();
    self.LeaveScene();
    self.m_change = self.StartRoutine(self.ReadyChangeScene(sceneCfgID));
}

// Needs both a row in the scene list and a bundle file; nothing is loaded to find out.
bool SceneManager::VerifySceneResExists(int sceneCfgID)
{
    const Handle<SceneListCfgLoader> scenes = ConfigManager::Get<SceneListCfgLoader>();
    const SceneListCfg* row = scenes ? scenes->GetConfig(sceneCfgID) : nullptr;
    return row && AssetLoadManager::AssetBundleFileExists(BundleOf(row->AssetPath));
}

Routine SceneManager::ChangeLoginInternal()
{
    // Remembered so that the next ReadyChangeScene can unload this bundle.
    m_lastSceneBundleName = BundleOf(loginSceneName);
    const auto load = AssetLoadManager::LoadLevelAsync(m_lastSceneBundleName, loginSceneName, false);
    while (!load->IsDone()) {
        m_progress = load->Progress();
        co_await NextFrame();
    }
    if (!load->Succeeded())
        Log::Error("the login scene {} did not load", m_lastSceneBundleName);
    SetMainCamera(Camera::Main());
    PlayBGM(LOGIN_SCENE_BGM);
    // The login scene is announced with 0 in place of a scene id.
    RaiseEnterScene(0);
}

Routine SceneManager::ReadyChangeScene(int sceneCfgID)
{
    // The exchange empties the name as it is read, so the same bundle is not unloaded twice.
    if (!m_lastSceneBundleName.empty())
        AssetLoadManager::UnLoadAssetBundle(std::exchange(m_lastSceneBundleName, {}));
    co_await ChangeSceneInternal(sceneCfgID);
}

// Estimates progress by time instead of measuring it. At 0.2 per second with a limit of 0.5, the
// bar rises from 0 for 2.5 seconds and then stands still.
void SceneManager::Advance(float perSecond, float limit)
{
    m_progress = std::min(limit, m_progress + Time::Delta() * perSecond);
}

Routine SceneManager::ChangeSceneInternal(int sceneCfgID)
{
    const Handle<SceneListCfgLoader> scenes = ConfigManager::Get<SceneListCfgLoader>();
    const SceneListCfg* row = scenes ? scenes->GetConfig(sceneCfgID) : nullptr;
    if (!row) {
        Abandon("is not in the scene list", sceneCfgID);
        co_return;
    }
    // Copied out here so that nothing after the waits below depends on the row.
    const std::string assetPath = row->AssetPath;
    const bool lobby = row->SceneType == LobbySceneType;

    GameEventManager::SetEnableEventFiring(false);
    m_lastSceneBundleName = BundleOf(assetPath);
    const auto load = AssetLoadManager::LoadLevelAsync(m_lastSceneBundleName, assetPath, false);
    m_progress = 0;
    while (!load->IsDone()) {
        Advance(0.2f, 0.5f);
        co_await NextFrame();
    }
    // Switched on before the result is checked, so that a failed load does not leave events off.
    GameEventManager::SetEnableEventFiring(true);
    if (!load->Succeeded()) {
        Abandon(fmt::format("did not load from {}", m_lastSceneBundleName), sceneCfgID);
        co_return;
    }
    co_await WaitForMainPlayerLoading();

    m_progress = 0.9f;
    // The wait above returns only once there is a ready player, which is why the handle is used
    // without a check.
    const Handle<PlayerEntity> player = EntityManager::MainPlayer();
    if (!lobby)
        SetupMainPlayer(*player);
    m_progress = 1;
    // Sent after the player has been set up, so the server hears of it only when the controls are
    // in place.
    NetworkManager::SendReady();
    co_await NextFrame();
    EnterWorld(sceneCfgID);
}

// Asks once per frame and has no time limit. A missing player is logged each time and the wait
// goes on until one is ready or the routine is stopped.
Routine SceneManager::WaitForMainPlayerLoading()
{
    co_await NextFrame();
    for (;;) {
        Advance(0.15f, 0.8f);
        const Handle<PlayerEntity> player = EntityManager::MainPlayer();
        if (!player) {
            Log::Error("{}", KzNetObjectManager::MainPlayerID());
            Log::Error("main player is null");
        } else if (player->Ready()) {
            co_return;
        }
        co_await NextFrame();
    }
}

// The returnToLogin link is optional, and without it the login scene is loaded directly.
void SceneManager::Abandon(std::string_view why, int sceneCfgID)
{
    Log::Error("the scene {} {}", sceneCfgID, why);
    if (m_stateLinks.returnToLogin)
        m_stateLinks.returnToLogin();
    else
        ChangeLoginScene();
}

void SceneManager::EnterWorld(int sceneCfgID)
{
    // Called without a check, unlike returnToLogin, so this link has to be set before a scene
    // change gets this far.
    m_stateLinks.enterWorld();
    int music = LOGIN_SCENE_BGM;
    if (KzNetObjectManager::IsCombatScene()) {
        const Handle<AudioCfgLoader> sounds = ConfigManager::Get<AudioCfgLoader>();
        // With no sound table the music is 0, which PlayBGM takes as nothing to play.
        music = sounds ? sounds->GetRandomSceneAudio() : 0;
    }
    PlayBGM(music);

    SetMainCamera(Camera::Main());
    if (const Handle<Camera> camera = m_mainCamera) {
        // Entities on the hide layer are kept out of the picture by removing that layer from the
        // camera's mask.
        camera->SetCullingMask(camera->CullingMask().Without(EntityManager::HideLayer()));
        camera->Owner().GetOrAddComponent<SoundListener>();
    }
    RaiseEnterScene(sceneCfgID);
}

Handle<Camera> SceneManager::mainCamera()
{
    SceneManager& self = Self();
    // An empty handle is looked up again, so a camera that went away with its scene is replaced at
    // the next request.
    if (!self.m_mainCamera)
        self.m_mainCamera = Camera::Main();
    return self.m_mainCamera;
}

// Sets the camera and its transform together so that the two handles agree.
void SceneManager::SetMainCamera(Handle<Camera> camera)
{
    SceneManager& self = Self();
    self.m_mainCamera = camera;
    self.m_mainCameraTransform = camera ? &camera->GetTransform() : nullptr;
}

void SceneManager::SetupMainPlayer(BaseEntity& entity)
{
    entity.EnableCompoment<PlayerInputCompoment>();
    entity.Owner().GetOrAddComponent<MovementObserver>();
}

void SceneManager::PlayBGM(int audioID)
{
    if (audioID == 0)
        return;
    if (const Handle<Camera> camera = mainCamera())
        AudioManager::PlayAudio(audioID, camera->GetTransform());
}

void SceneManager::SetEffectValue(float value)
{
    // The scene's main camera is given the blur when it is first asked for, so that no scene pays for it
    // unused.
    SceneManager& self = Self();
    // A value of 0 does not create the effect. After 2 has created it, a later 0 keeps the
    // component and sets its blur to 0.
    if (const Handle<Camera> camera = mainCamera(); !self.m_imageEffect && camera && value != 0)
        self.m_imageEffect = &camera->Owner().GetOrAddComponent<ImageEffect>();
    if (self.m_imageEffect)
        self.m_imageEffect->SetBlurSize(value);
}

// Makes one client-side character per row of the role table. They all stand on the same spot, and
// GetPreLoadEntity later finds one by its "RoleKey".
void SceneManager::PreLoadLoginEntitys()
{
    const Handle<RoleKeyCfgLoader> roles = ConfigManager::Get<RoleKeyCfgLoader>();
    if (!roles)
        return;
    const Handle<Camera> camera = mainCamera();
    for (const RoleKeyCfg& row : roles->GetData()) {
        const std::shared_ptr<KzNetObject> object = KzNetObjectManager::CreateClientObject();
        object->SetPropInt("RoleKey", row.ID);
        const Handle<BaseEntity> entity = EntityManager::CreateEntityFromNetObject(object);
        if (!entity)
            continue;
        // Against the camera's forward direction, so the character faces the viewer.
        if (camera)
            entity->SetOrient(-camera->GetTransform().Forward(), false);
        entity->SetPosition({-0.16f, 0, -1.264f});
        m_loginEntitys.push_back(entity);
    }
}

// Also hides the avatars it finds ready on the way. It stops at the first entity that is not
// ready, so later ones are hidden by a later call. An empty list counts as done.
bool SceneManager::PreLoadisDone()
{
    for (const Handle<BaseEntity>& entity : m_loginEntitys) {
        if (!entity || !entity->Ready())
            return false;
        if (const Handle<Transform> avatar = entity->AvatarRoot())
            avatar->Owner().SetActive(false);
    }
    return true;
}

Routine SceneManager::WaitPreLoading()
{
    PreLoadLoginEntitys();
    while (!PreLoadisDone()) {
        // Creeps up by 0.01 per second, and jumps to full once past 0.9.
        m_progress = std::min(1.0f, m_progress + Time::Delta() * 0.01f);
        if (m_progress > 0.9f)
            m_progress = 1;
        co_await NextFrame();
    }
}

// Gives null when no living preloaded entity has this role.
Handle<BaseEntity> SceneManager::GetPreLoadEntity(int id)
{
    for (const Handle<BaseEntity>& entity : Self().m_loginEntitys)
        if (entity && entity->Netobject() && entity->Netobject()->GetPropInt("RoleKey") == id)
            return entity;
    return nullptr;
}

void SceneManager::ClearPreLoadLoginEntity()
{
    // The list is emptied before the first removal, so code run by a removal finds no half-cleared
    // list.
    for (const Handle<BaseEntity>& entity : std::exchange(Self().m_loginEntitys, {}))
        if (entity)
            entity->Remove(true);
}

} // namespace client
