/*
 * Chooses what a lost connection leads to, depending on where the client is. A strategy's Check
 * tells whether it applies, its Entry acts, and it gives up its place through
 * DisconnectedManager::LeaveCurDisconnected. In the world a dialog offers to reconnect or to go to
 * the login, and game events or one of two time limits end the wait. The loading panel's strategy
 * puts the same off until the scene is entered, while the login and version strategies act at once
 * without asking.
 */
#include "client/app/DisconnectStrategies.h"

#include "client/app/StateControllerManager.h"
#include "client/core/GameEventManager.h"
#include "client/net/DisconnectedManager.h"
#include "client/net/NetworkManager.h"
#include "client/platform/AntiAddictionManager.h"
#include "client/platform/PlatformManager.h"
#include "client/platform/TapTapManager.h"
#include "client/platform/User.h"
#include "client/ui/framework/PanelManager.h"
#include "client/ui/lobby/CommonMessagePanel.h"
#include "engine/Engine.h"
#include "engine/base/Time.h"

namespace client {

// The strategies in the order of their making, which the manager then sorts.
std::vector<std::unique_ptr<IDisconnected>> MakeDisconnectedStrategies()
{
    std::vector<std::unique_ptr<IDisconnected>> list;
    list.push_back(std::make_unique<LoadingPanelDisconnected>());
    list.push_back(std::make_unique<LoginDisconnected>());
    list.push_back(std::make_unique<NormalWorldStateDisconnected>());
    list.push_back(std::make_unique<VersionDisconnected>());
    list.push_back(std::make_unique<KuaFuDisconnected>());
    list.push_back(std::make_unique<ChangeAccountDisconnected>());
    return list;
}

bool NormalWorldStateDisconnected::Check() const
{
    return StateControllerManager::IsIn(StateEnum::WORLD);
}

void NormalWorldStateDisconnected::Entry()
{
    RegisterWorldHandlers();
    DoEntry();
    ResetCountDown();
}

void NormalWorldStateDisconnected::RegisterWorldHandlers()
{
    // The flag keeps registering and unregistering in pairs: a second entry adds nothing, and
    // Leave takes off only what was put on.
    if (std::exchange(m_registered, true))
        return;
    GameEventManager::RegisterEvent(GameEventTypes::ConnectedToServer,
                                    {this, &NormalWorldStateDisconnected::OnConnected});
    GameEventManager::RegisterEvent(GameEventTypes::ConnectServerFailed,
                                    {this, &NormalWorldStateDisconnected::OnConnectFailed});
    GameEventManager::RegisterEvent(GameEventTypes::ExitScene,
                                    {this, &NormalWorldStateDisconnected::OnChangeScene});
    GameEventManager::RegisterEvent(GameEventTypes::EngineLoginSuccess,
                                    {this, &NormalWorldStateDisconnected::OnLoginSuccess});
}

void NormalWorldStateDisconnected::DoEntry()
{
    PanelManager::ClosePanel("ConnectionwWaitPanel");
    const Handle<CommonMessagePanel> box =
        PanelManager::OpenPanel<CommonMessagePanel>("CommonMessagePanel", UILAYER::HIGH);
    // Without a box there is nobody to answer, but the limit since the disconnection in Update
    // still leads to the login.
    if (box)
        box->InitPanel({this, &NormalWorldStateDisconnected::Sure},
                       {this, &NormalWorldStateDisconnected::Cancel},
                       DisconnectedManager::GetLanguage("system_91000091"));
}

// Only begins the attempt. The strategy stays current behind the waiting panel until an event or a
// time limit ends it.
void NormalWorldStateDisconnected::Sure()
{
    DisconnectedManager::ReConnect();
    PanelManager::OpenPanel("ConnectionwWaitPanel", UILAYER::HIGH);
}

void NormalWorldStateDisconnected::Cancel()
{
    // The store's token is not offered again; other channels keep the account for the login form.
    if (PlatformManager::IsStoreChannel()) {
        AntiAddictionManager::onAntiAddictionLogout();
        TapTapManager::onLogout();
        User::Current().Clear();
    }
    StateControllerManager::ChangeState(StateEnum::LOGIN);
    DisconnectedManager::LeaveCurDisconnected();
}

// Called on entry and on leaving, so that a countdown from one disconnection does not run on into
// the next.
void NormalWorldStateDisconnected::ResetCountDown()
{
    startCountDown = false;
    countDownTime = 0;
}

// A connection is not yet a login. From here the login has MaxCountDownTime to succeed before
// Update gives up, and a further connection starts the count again from zero.
void NormalWorldStateDisconnected::OnConnected()
{
    countDownTime = 0;
    startCountDown = true;
}

void NormalWorldStateDisconnected::OnChangeScene()
{
    DisconnectedManager::LeaveCurDisconnected();
}

// The good end of a reconnection: the role is chosen and the strategy left with no change of
// state, unlike in Cancel and ChangeToLogin.
void NormalWorldStateDisconnected::OnLoginSuccess()
{
    NetworkManager::AutoChooseRole();
    DisconnectedManager::LeaveCurDisconnected();
}

void NormalWorldStateDisconnected::ChangeToLogin()
{
    StateControllerManager::ChangeState(StateEnum::LOGIN);
    DisconnectedManager::LeaveCurDisconnected();
}

void NormalWorldStateDisconnected::Update()
{
    // Runs only once a connection was made. The return keeps the second limit below from calling
    // ChangeToLogin again in the same frame.
    if (startCountDown) {
        countDownTime += Time::Delta();
        if (countDownTime > MaxCountDownTime)
            return ChangeToLogin();
    }
    // Counts from the disconnection itself, whether or not the player has answered the dialog or a
    // connection was made since.
    if (Time::Now() - DisconnectedManager::DisconnectedTime() > MaxDisconnectedTime)
        ChangeToLogin();
}

void NormalWorldStateDisconnected::Leave()
{
    PanelManager::ClosePanel("CommonMessagePanel");
    PanelManager::ClosePanel("ConnectionwWaitPanel");
    // Not set when the loading strategy is left before its scene was entered, as the world's
    // handlers are registered only then.
    if (std::exchange(m_registered, false)) {
        GameEventManager::UnregisterEvent(GameEventTypes::ConnectedToServer,
                                          {this, &NormalWorldStateDisconnected::OnConnected});
        GameEventManager::UnregisterEvent(GameEventTypes::ConnectServerFailed,
                                          {this, &NormalWorldStateDisconnected::OnConnectFailed});
        GameEventManager::UnregisterEvent(GameEventTypes::ExitScene,
                                          {this, &NormalWorldStateDisconnected::OnChangeScene});
        GameEventManager::UnregisterEvent(GameEventTypes::EngineLoginSuccess,
                                          {this, &NormalWorldStateDisconnected::OnLoginSuccess});
    }
    ResetCountDown();
}

bool LoadingPanelDisconnected::Check() const
{
    return PanelManager::IsOpen("LoadingPanel");
}

// Shows nothing yet and leaves the world's handlers off: their ExitScene handler would end this
// strategy if a scene were left during the loading.
void LoadingPanelDisconnected::Entry()
{
    GameEventManager::RegisterEvent(GameEventTypes::EnterScene,
                                    {this, &LoadingPanelDisconnected::OnEnterScene});
}

// Unregisters itself first, so that it acts on one scene only and a later one does not open the
// dialog again. From here on the strategy behaves as the world's.
void LoadingPanelDisconnected::OnEnterScene()
{
    GameEventManager::UnregisterEvent(GameEventTypes::EnterScene,
                                      {this, &LoadingPanelDisconnected::OnEnterScene});
    RegisterWorldHandlers();
    DoEntry();
}

// Closes the dialog and the waiting panel too: once its scene was entered it shows them as the world's does,
// and a waiting panel left open would outlive the strategy that it waits for.
void LoadingPanelDisconnected::Leave()
{
    // Needed when the strategy is left while the scene is still loading and OnEnterScene has not
    // run.
    GameEventManager::UnregisterEvent(GameEventTypes::EnterScene,
                                      {this, &LoadingPanelDisconnected::OnEnterScene});
    NormalWorldStateDisconnected::Leave();
}

bool LoginDisconnected::Check() const
{
    return StateControllerManager::IsIn(StateEnum::LOGIN);
}

// The change of state matters to ChangeAccountDisconnected, which comes through here from whatever
// state the client is in; this class's own Check holds only in LOGIN.
void LoginDisconnected::Entry()
{
    StateControllerManager::ChangeState(StateEnum::LOGIN);
    DisconnectedManager::LeaveCurDisconnected();
}

bool ChangeAccountDisconnected::Check() const
{
    return DisconnectedManager::DisconnectType() == DisconnectedType::DisconnectedTypeChangeAccount;
}

void ChangeAccountDisconnected::Entry()
{
    LoginDisconnected::Entry();
    // Cleared once it has been acted on, or Check would take the next disconnection for a change
    // of account too.
    DisconnectedManager::SetDisconnectType(DisconnectedType::DisconnectedTypeNone);
}

bool VersionDisconnected::Check() const
{
    return StateControllerManager::IsIn(StateEnum::VERSION);
}

// There is no way back to the login from the version state: the strategy is left first, and then
// the client quits.
void VersionDisconnected::Entry()
{
    DisconnectedManager::LeaveCurDisconnected();
    DisconnectedManager::Quit();
}

} // namespace client
