#pragma once

#include "engine/base/Json.h"
#include "standin/StandIn.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace standin {

// Who may log in, and as which role. Of a password only a salted hash is kept.
class Accounts {
public:
    explicit Accounts(bool cheapHashes);

    // An unknown account is made, with that password.
    bool LogIn(const std::string& name, std::string_view password);
    // 0 until the account has a role.
    std::int64_t RoleOf(const std::string& name) const { return m_accounts.at(name).role; }
    void SetRole(const std::string& name, std::int64_t guid) { m_accounts.at(name).role = guid; }

    Json Save() const;
    void Load(const Json& state);

private:
    struct Account {
        std::string passwordHash;
        std::int64_t role = 0;
    };

    std::string Hash(std::string_view password) const;

    bool m_cheapHashes;
    std::map<std::string, Account> m_accounts;
};

} // namespace standin
