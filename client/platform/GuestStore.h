#pragma once

#include "client/platform/StoreService.h"

namespace client {

// A store login without a store: one guest per installation, whose id is kept with the settings. Its token
// lives only in memory, and is the same at every start, so that the game server knows the guest again.
class GuestStore final : public StoreService {
public:
    static constexpr std::string_view IdSetting = "guestOpenId";

    void Init(std::string_view clientId) override { m_clientId = clientId; }
    std::shared_ptr<StoreReply> GetAccessToken() override;
    std::shared_ptr<StoreReply> ShowLogin() override;
    std::shared_ptr<StoreReply> GetProfile() override;
    void Logout() override { m_loggedIn = false; }

private:
    static std::string GuestId();
    Json Token() const;

    std::string m_clientId;
    bool m_loggedIn = false;
};

} // namespace client
