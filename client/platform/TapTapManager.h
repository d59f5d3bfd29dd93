#pragma once

#include "client/core/ManagerTemplate.h"
#include "client/platform/StoreService.h"

#include <memory>
#include <optional>
#include <string_view>

namespace client {

// Logs in with the store account. The token travels as the password, and is neither logged nor stored.
class TapTapManager final : public ManagerTemplate<TapTapManager> {
public:
    // Returns at once. Some frames later it fills User and connects, or logs why not.
    static void onLogin();
    static void onLogout();

    static const std::optional<Json>& AccessToken() { return Self().m_accessToken; }
    static const std::optional<Json>& Profile() { return Self().m_profile; }

    // Takes the place of the guest store.
    static void SetService(std::unique_ptr<StoreService> service);

    // The setting of the client configuration that names the store's client id.
    static constexpr std::string_view ClientIdSetting = "store_client_id";

private:
    void InitManager() override;

    Routine Login();
    // Each leaves its result, or nothing, in the member.
    Routine GetTapToken();
    Routine BeginTapLogin();
    Routine GetTapProfile();
    // False when there is nothing to log in with.
    bool FillUser() const;
    static void Connect();

    std::unique_ptr<StoreService> m_service;
    RoutineHandle m_login;
    std::optional<Json> m_accessToken;
    std::optional<Json> m_profile;
};

} // namespace client
