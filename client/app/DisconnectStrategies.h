#pragma once

#include "client/core/CustomParam.h"
#include "client/net/IDisconnected.h"

#include <memory>
#include <vector>

namespace client {

// In the world: offers to connect again, logs in again and chooses the same role. It gives up 5 s after a
// connection without a login reply, and 60 s after the loss.
class NormalWorldStateDisconnected : public IDisconnected {
public:
    static constexpr float MaxCountDownTime = 5;
    static constexpr double MaxDisconnectedTime = 60;

    bool Check() const override;
    void Entry() override;
    void Leave() override;
    void Update() override;

protected:
    void RegisterWorldHandlers();
    void DoEntry();

private:
    void ResetCountDown();
    void OnConnected();
    void OnConnectFailed() { DoEntry(); }
    void OnChangeScene();
    void OnLoginSuccess();
    void ChangeToLogin();
    void Sure();
    void Cancel();

    bool m_registered = false;
    bool startCountDown = false;
    float countDownTime = 0;
};

// Under the loading screen: waits for the scene, and then acts as in the world.
class LoadingPanelDisconnected final : public NormalWorldStateDisconnected {
public:
    void Init() override { SetPriority(100); }
    bool Check() const override;
    void Entry() override;
    void Leave() override;

private:
    void OnEnterScene();
};

// At the login screen: enters it again.
class LoginDisconnected : public IDisconnected {
public:
    bool Check() const override;
    void Entry() override;
};

// After the player switched the account in the settings.
class ChangeAccountDisconnected final : public LoginDisconnected {
public:
    void Init() override { SetPriority(100); }
    bool Check() const override;
    void Entry() override;
};

// Before the login screen there is nothing to go back to.
class VersionDisconnected final : public IDisconnected {
public:
    bool Check() const override;
    void Entry() override;
};

// Kept for a move to another server, which nothing starts.
class KuaFuDisconnected final : public IDisconnected {
public:
    void Init() override { SetPriority(100); }
};

} // namespace client
