/*
 * Keeps each account's password hash and role in a map keyed by name, and turns that map into JSON
 * and back. LogIn both checks and registers. RoleOf and SetRole throw for a name that has come in
 * through neither LogIn nor Load.
 */
#include "standin/Accounts.h"

#include "engine/base/Utf8.h"

#include <sodium.h>

#include <stdexcept>

namespace standin {

Accounts::Accounts(bool cheapHashes) : m_cheapHashes(cheapHashes)
{
    // A second call returns 1, so only a negative result is a failure.
    if (sodium_init() < 0)
        throw std::runtime_error("cannot start the password library");
}

bool Accounts::LogIn(const std::string& name, std::string_view password)
{
    // A name that changes when decoded and encoded again is not valid UTF-8.
    if (name.empty() || Utf8::Encode(Utf8::Decode(name)) != name)
        return false;
    const std::string secret(password);
    // The stored string carries its own salt and cost settings, so hashes made under either value
    // of m_cheapHashes verify.
    if (const auto known = m_accounts.find(name); known != m_accounts.end())
        return crypto_pwhash_str_verify(known->second.passwordHash.c_str(), secret.c_str(), secret.size()) ==
               0;
    m_accounts.emplace(name, Account{Hash(secret)});
    return true;
}

std::string Accounts::Hash(std::string_view password) const
{
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, password.data(), password.size(),
                          m_cheapHashes ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          m_cheapHashes ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE) !=
        0)
        throw std::runtime_error("out of memory for a password hash");
    return hash;
}

Json Accounts::Save() const
{
    Json::Members accounts;
    for (const auto& [name, account] : m_accounts)
        accounts.emplace_back(name,
                              Json::Members{{"passwordHash", account.passwordHash}, {"role", account.role}});
    return accounts;
}

void Accounts::Load(const Json& state)
{
    // A name already in the map is overwritten; names not in the state stay.
    for (const auto& [name, account] : state.AsObject())
        m_accounts[name] = {account.At("passwordHash").AsString(), account.At("role").AsInteger()};
}

} // namespace standin
