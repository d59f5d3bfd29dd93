#pragma once

#include "client/app/StateControllerManager.h"
#include "client/core/CustomParam.h"
#include "client/net/wire/RoleInfo.h"

#include <vector>

namespace client {

// The first state, which hands over to LOGIN at once.
class CheckVersionState final : public IState {
public:
    void Enter() override { StateControllerManager::ChangeState(StateEnum::LOGIN); }
    void Exit() override {}
};

// Loads the login scene, opens the login screen and answers the server's role list.
class LoginState final : public IState {
public:
    enum class LoginEnum { NormalLogin, ChangeRole };

    void Enter() override;
    void Exit() override;

    LoginEnum loginType = LoginEnum::NormalLogin;

private:
    void OnLoginSuccess(CustomParam& args);
    void OnLoginFailed();
    void OnChangeScene() {}
    void OnEnterScene();
    void StartUpLoginCtr();

    void OpenCreateRole();

    std::vector<RoleInfo> m_roles;
    // A role list may arrive while the login scene still loads, whose end would clear the panels.
    bool m_sceneReady = false;
    bool m_createPending = false;
};

// Entered with every game scene: opens the panels that the scene's kind preloads.
class WorldState final : public IState {
public:
    static bool IsGuide(int scenetype) { return scenetype == 16; }
    static bool IsFuben(int scenttype) { return scenttype != 0 && scenttype != 1; }

    void Enter() override;
    void Exit() override;

private:
    void OnChangeScene() {}
    void OnEnterScene(CustomParam& args);
};

} // namespace client
