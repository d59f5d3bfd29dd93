#pragma once

#include "client/core/ManagerTemplate.h"

#include <string>

namespace client {

struct ServerListCfg;

// The login data of this run, which every connection sends again. It is never stored.
class User final : public ManagerSingleton<User> {
public:
    static User& Current() { return Self(); }

    // Forgets the account, the password and the server.
    void Clear()
    {
        account.clear();
        password.clear();
        server = nullptr;
    }

    std::string account;
    // After a store login, the store's token.
    std::string password;
    std::string ysdkPayToken;
    std::string ysdkFlag;
    const ServerListCfg* server = nullptr;
};

} // namespace client
