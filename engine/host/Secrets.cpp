#include "engine/host/Secrets.h"

#include "engine/base/Log.h"
#include "engine/host/Device.h"

#include <libsecret/secret.h>

namespace engine::Secrets {
namespace {

const SecretSchema Schema = {
    "org.hideseek.Secret",
    SECRET_SCHEMA_NONE,
    {{"owner", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"key", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, {}}},
    0,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
};

// Empty when the service is not to be asked.
std::string Owner()
{
    return Device::Exists() ? Device::Info().secretOwner : std::string();
}

// Says why, but never what.
bool Failed(GError* error, std::string_view action)
{
    if (!error)
        return false;
    Log::Warning("The secret service could not {}: {}", action, error->message);
    g_error_free(error);
    return true;
}

} // namespace

bool Store(std::string_view key, std::string_view secret)
{
    const std::string owner = Owner();
    if (owner.empty())
        return false;
    const std::string name(key);
    const std::string value(secret);
    GError* error = nullptr;
    const gboolean stored =
        secret_password_store_sync(&Schema, SECRET_COLLECTION_DEFAULT, name.c_str(), value.c_str(), nullptr,
                                   &error, "owner", owner.c_str(), "key", name.c_str(), nullptr);
    return !Failed(error, "keep a secret") && stored;
}

std::optional<std::string> Lookup(std::string_view key)
{
    const std::string owner = Owner();
    if (owner.empty())
        return std::nullopt;
    const std::string name(key);
    GError* error = nullptr;
    gchar* found = secret_password_lookup_sync(&Schema, nullptr, &error, "owner", owner.c_str(), "key",
                                               name.c_str(), nullptr);
    if (Failed(error, "look a secret up") || !found)
        return std::nullopt;
    std::string secret(found);
    secret_password_free(found);
    return secret;
}

void Forget(std::string_view key)
{
    const std::string owner = Owner();
    if (owner.empty())
        return;
    const std::string name(key);
    GError* error = nullptr;
    secret_password_clear_sync(&Schema, nullptr, &error, "owner", owner.c_str(), "key", name.c_str(),
                               nullptr);
    Failed(error, "forget a secret");
}

} // namespace engine::Secrets
