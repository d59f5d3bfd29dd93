#pragma once

#include "client/core/ManagerTemplate.h"

#include <map>
#include <memory>

namespace client {

enum class StateEnum { VERSION, LOGIN, WORLD };

// A state listens only between its Enter and its Exit.
class IState : public Tracked {
public:
    virtual void Enter() = 0;
    virtual void Exit() = 0;
};

// The client's top-level state. It also sends the login request on every new connection.
class StateControllerManager final : public ManagerTemplate<StateControllerManager> {
public:
    // A change to the current state leaves it and enters it again.
    static IState& ChangeState(StateEnum se);
    static IState* CurrentState() { return Self().m_curState; }
    // False before the manager is made.
    static bool IsIn(StateEnum se);

private:
    void InitManager() override;
    void OnFirstFrame() override { m_curState->Enter(); }
    void OnDestroyInstance() override;
    void OnConnected();
    void OnConnectFailed();

    std::map<StateEnum, std::unique_ptr<IState>> m_stateDic;
    IState* m_curState = nullptr;
};

} // namespace client
