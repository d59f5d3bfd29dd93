/*
 * Implements what the login and world states do between Enter and Exit. LoginState has to bring
 * together two events that may come in either order, the end of the scene load and the server's
 * role list, and uses m_sceneReady and m_createPending for that. WorldState reacts to each entered
 * scene by opening the panels configured for its kind. Both register their handlers in Enter and
 * remove the same ones in Exit.
 */
#include "client/app/TopStates.h"

#include "client/config/ConfigManager.h"
#include "client/config/InterfaceTables.h"
#include "client/config/SceneTables.h"
#include "client/core/GameEventManager.h"
#include "client/net/KzNetObjectManager.h"
#include "client/net/NetworkManager.h"
#include "client/net/wire/CustomMessages.h"
#include "client/net/wire/NetReceiver.h"
#include "client/platform/BackstageManager.h"
#include "client/ui/framework/PanelManager.h"
#include "client/ui/guide/GuideManager.h"
#include "client/ui/social/ChatModuleManager.h"
#include "client/world/SceneManager.h"
#include "engine/base/Log.h"
#include "engine/host/Settings.h"

namespace client {

void LoginState::Enter()
{
    GameEventManager::RegisterEvent(GameEventTypes::EngineLoginSuccess, {this, &LoginState::OnLoginSuccess});
    GameEventManager::RegisterEvent(GameEventTypes::EngineServerErrorCode,
                                    {this, &LoginState::OnLoginFailed});
    GameEventManager::RegisterEvent(GameEventTypes::ExitScene, {this, &LoginState::OnChangeScene});
    GameEventManager::RegisterEvent(GameEventTypes::EnterScene, {this, &LoginState::OnEnterScene});
    // Handlers and flags are in place before the scene change is requested, so its EnterScene
    // finds this visit's values and not those of the last one.
    m_sceneReady = false;
    m_createPending = false;
    SceneManager::ChangeLoginScene();
    ChatModuleManager::ClearAllChatDatas();
}

void LoginState::Exit()
{
    GameEventManager::UnregisterEvent(GameEventTypes::EngineLoginSuccess,
                                      {this, &LoginState::OnLoginSuccess});
    GameEventManager::UnregisterEvent(GameEventTypes::EngineServerErrorCode,
                                      {this, &LoginState::OnLoginFailed});
    GameEventManager::UnregisterEvent(GameEventTypes::ExitScene, {this, &LoginState::OnChangeScene});
    GameEventManager::UnregisterEvent(GameEventTypes::EnterScene, {this, &LoginState::OnEnterScene});
}

void LoginState::OnEnterScene()
{
    m_sceneReady = true;
    // True when an empty role list came before the scene was ready. Role creation then opens in
    // place of the login panel, and the exchange clears the request so that it is served once.
    if (std::exchange(m_createPending, false)) {
        loginType = LoginEnum::NormalLogin;
        return OpenCreateRole();
    }
    StartUpLoginCtr();
}

void LoginState::OpenCreateRole()
{
    PanelManager::ClosePanel("LoginPanel");
    PanelManager::OpenPanel("CreatRolePanel", UILAYER::NORMAL, -1, 0);
}

void LoginState::StartUpLoginCtr()
{
    // For a change of role the server is sent a logout, and no login panel opens.
    if (loginType == LoginEnum::ChangeRole)
        NetworkManager::SendCustom(CLIENT_CUSTOMMSG_LOGOUT);
    else
        PanelManager::OpenPanel("LoginPanel", UILAYER::NORMAL);
    // ChangeRole holds for one pass; the next login scene is a normal one unless loginType is set
    // again.
    loginType = LoginEnum::NormalLogin;
}

void LoginState::OnLoginFailed()
{
    Log::Info("登陆失败");
}

void LoginState::OnLoginSuccess(CustomParam& args)
{
    NetReceiver* message = args.Count() > 0 ? args.GetObject<NetReceiver>(0) : nullptr;
    if (!message)
        return;
    // The message holds a count and then that many role records, which must be read in order from
    // the same receiver.
    const int count = message->ReadInt32();
    if (count == 0) {
        // With no roles the player has to create one. If the scene is still loading, OnEnterScene
        // opens the panel later.
        if (m_sceneReady)
            OpenCreateRole();
        else
            m_createPending = true;
        return;
    }
    m_roles.clear();
    for (int i = 0; i < count; ++i) {
        m_roles.push_back(RoleInfo::Read(*message));
        // Every listed role is chosen in turn; the last one stays.
        NetworkManager::ChooseRole(m_roles.back());
        Settings::SetString("RoleName", m_roles.back().RoleName);
    }
}

void WorldState::Enter()
{
    // ChangeState calls Exit even when WORLD follows WORLD, so these handlers are not registered
    // twice.
    GameEventManager::RegisterEvent(GameEventTypes::ExitScene, {this, &WorldState::OnChangeScene});
    GameEventManager::RegisterEvent(GameEventTypes::EnterScene, {this, &WorldState::OnEnterScene});
    if (BackstageManager::HasInstance())
        BackstageManager::SetBackgroundStatus();
}

void WorldState::Exit()
{
    GameEventManager::UnregisterEvent(GameEventTypes::ExitScene, {this, &WorldState::OnChangeScene});
    GameEventManager::UnregisterEvent(GameEventTypes::EnterScene, {this, &WorldState::OnEnterScene});
}

namespace {

UILAYER LayerOf(int maxDepth)
{
    // -1 gives LOW and 1 gives HIGH; other values, 0 included, give NORMAL.
    return maxDepth == -1 ? UILAYER::LOW : maxDepth == 1 ? UILAYER::HIGH : UILAYER::NORMAL;
}

template <class Loader>
void OpenAll(const Handle<Loader>& loader)
{
    if (!loader)
        return;
    // Panels that are already open are left as they are, so entering another scene does not open
    // them again.
    for (const auto& row : loader->GetData())
        if (!PanelManager::IsOpen(row.Name))
            PanelManager::OpenPanel(row.Name, LayerOf(row.MaxDepth));
}

} // namespace

void WorldState::OnEnterScene(CustomParam& args)
{
    const std::shared_ptr<KzNetObject> scene = KzNetObjectManager::Scene();
    const Handle<SceneListCfgLoader> scenes = ConfigManager::Get<SceneListCfgLoader>();
    const SceneListCfg* row = scene && scenes ? scenes->GetConfig(scene->ConfigID()) : nullptr;
    // Without a scene object, a loaded table or a row for the scene, no panel opens and
    // MainUIReady is not raised.
    if (!row)
        return;
    // A guide scene whose player has another GuideFlag than 1 goes on below like other scenes; its
    // type 16 selects PreloadPanelCfgLoader.
    if (IsGuide(row->SceneType)) {
        const std::shared_ptr<KzNetObject> player = KzNetObjectManager::MainPlayer();
        if (player && player->GetPropInt("GuideFlag") == 1) {
            // The tutorial preloads nothing and raises no MainUIReady.
            GuideManager::StartGuide();
            return;
        }
    }
    // The cast turns a negative type into a large number: 0 and 1 take the else branch, while 2,
    // 16 and -1 take this one. That is the same split as IsFuben makes.
    if (static_cast<unsigned>(row->SceneType) > 1)
        OpenAll(ConfigManager::Get<PreloadPanelCfgLoader>());
    else
        OpenAll(ConfigManager::Get<PreloadCenterLoader>());
    // Raised after the loop over the panels, so listeners run once all of them have been
    // requested. It passes on the arguments of EnterScene.
    GameEventManager::RaiseEvent(GameEventTypes::MainUIReady, args);
}

} // namespace client
