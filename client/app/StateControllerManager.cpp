/*
 * Owns one object for each top-level state and switches by calling Exit on the old one and Enter
 * on the new one. VERSION is current from InitManager on but is entered on the first frame, and
 * passes straight on to LOGIN; the callbacks given to SceneManager lead to WORLD and back. The two
 * connection handlers work in whichever state is current.
 */
#include "client/app/StateControllerManager.h"

#include "client/app/TopStates.h"
#include "client/core/GameEventManager.h"
#include "client/core/GameItemUtil.h"
#include "client/net/NetworkManager.h"
#include "client/platform/GameQueries.h"
#include "client/platform/User.h"
#include "client/ui/framework/PanelManager.h"
#include "client/world/SceneManager.h"

namespace client {

IState& StateControllerManager::ChangeState(StateEnum se)
{
    StateControllerManager& self = Self();
    if (self.m_curState)
        self.m_curState->Exit();
    // The pointer moves before Enter, because Enter may change the state itself. With VERSION, the
    // nested call makes LOGIN current and enters it; the outer call then reads the pointer again
    // and returns the LOGIN state.
    self.m_curState = self.m_stateDic.at(se).get();
    self.m_curState->Enter();
    return *self.m_curState;
}

bool StateControllerManager::IsIn(StateEnum se)
{
    if (!HasInstance())
        return false;
    // A lookup with [] would insert a null entry for an absent state, which would compare equal to
    // a null m_curState.
    const auto found = Self().m_stateDic.find(se);
    return found != Self().m_stateDic.end() && Self().m_curState == found->second.get();
}

void StateControllerManager::InitManager()
{
    m_stateDic[StateEnum::VERSION] = std::make_unique<CheckVersionState>();
    m_stateDic[StateEnum::LOGIN] = std::make_unique<LoginState>();
    m_stateDic[StateEnum::WORLD] = std::make_unique<WorldState>();
    GameEventManager::RegisterEvent(GameEventTypes::ConnectedToServer,
                                    {this, &StateControllerManager::OnConnected});
    GameEventManager::RegisterEvent(GameEventTypes::ConnectServerFailed,
                                    {this, &StateControllerManager::OnConnectFailed});
    // The scene loader changes to WORLD once a game scene is in place.
    SceneManager::SetStateLinks({.enterWorld = {this, [] { ChangeState(StateEnum::WORLD); }},
                                 .returnToLogin = {this, [] { ChangeState(StateEnum::LOGIN); }}});
    m_curState = m_stateDic.at(StateEnum::VERSION).get();
    GameQueries::AnswerIsInWorld([] { return IsIn(StateEnum::WORLD); });
}

void StateControllerManager::OnDestroyInstance()
{
    if (GameEventManager::HasInstance()) {
        GameEventManager::UnregisterEvent(GameEventTypes::ConnectedToServer,
                                          {this, &StateControllerManager::OnConnected});
        GameEventManager::UnregisterEvent(GameEventTypes::ConnectServerFailed,
                                          {this, &StateControllerManager::OnConnectFailed});
    }
    GameQueries::AnswerIsInWorld(nullptr);
    // The current state is left while its object still exists: m_curState points into m_stateDic,
    // which owns it and is cleared last.
    if (m_curState)
        m_curState->Exit();
    m_curState = nullptr;
    m_stateDic.clear();
}

void StateControllerManager::OnConnected()
{
    const User& user = User::Current();
    NetworkManager::SendDefaultLoginRequest(user.account, user.password);
}

void StateControllerManager::OnConnectFailed()
{
    PanelManager::DestroyPanel("LoadingPanel");
    GameItemUtil::ShowSystemMessageByLanguage("error_52015");
}

} // namespace client
