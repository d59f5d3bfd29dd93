/*
 * Keeps secrets through libsecret, each found by the pair of application and name. Every call
 * first checks for a session bus and does nothing without one, then blocks the calling thread
 * until the service has answered. Failures are logged through Report and otherwise show only as
 * false or no value.
 */
#include "engine/host/Secrets.h"

#include "engine/base/Log.h"

#include <libsecret/secret.h>

#include <cstdlib>

namespace engine::Secrets {
namespace {

const SecretSchema* Schema()
{
    // The attribute list ends at the entry with a null name. It is static because each call hands
    // out a pointer to it.
    static const SecretSchema schema = {"org.hideseek.Secret",
                                        SECRET_SCHEMA_NONE,
                                        {{"application", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                         {"name", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                         {nullptr, {}}},
                                        0,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr};
    return &schema;
}

// Without a session bus, asking would only start one or wait for it.
bool Available()
{
    const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    // A variable that is set but empty counts as no bus.
    return bus && *bus;
}

// The error's message, and never the secret.
void Report(const char* what, GError* error)
{
    // The callers pass their error unconditionally, so null, meaning success, is normal here.
    // Otherwise this takes ownership and frees it; "what" completes the sentence in the log.
    if (!error)
        return;
    Log::Warning("the secret service could not {}: {}", what, error->message);
    g_error_free(error);
}

} // namespace

bool Store(std::string_view application, std::string_view name, std::string_view secret)
{
    if (!Available())
        return false;
    // The library wants null-terminated text, which a string_view does not promise.
    const std::string app(application), key(name), value(secret);
    GError* error = nullptr;
    // The joined text is only the label people see in a keyring program; the attributes identify
    // the secret, and storing the same pair again replaces it. The closing nullptr ends the
    // variable argument list.
    const gboolean stored = secret_password_store_sync(
        Schema(), SECRET_COLLECTION_DEFAULT, (app + " " + key).c_str(), value.c_str(), nullptr, &error,
        "application", app.c_str(), "name", key.c_str(), nullptr);
    Report("keep a secret", error);
    return stored;
}

std::optional<std::string> Lookup(std::string_view application, std::string_view name)
{
    if (!Available())
        return std::nullopt;
    const std::string app(application), key(name);
    GError* error = nullptr;
    gchar* found = secret_password_lookup_sync(Schema(), nullptr, &error, "application", app.c_str(), "name",
                                               key.c_str(), nullptr);
    Report("look a secret up", error);
    // Null means either that nothing is stored or that the lookup failed; only a failure has been
    // logged by now.
    if (!found)
        return std::nullopt;
    std::string secret(found);
    // Memory from the lookup must go back through this function, which also wipes it.
    secret_password_free(found);
    return secret;
}

void Remove(std::string_view application, std::string_view name)
{
    if (!Available())
        return;
    const std::string app(application), key(name);
    GError* error = nullptr;
    // Finding nothing to remove is not an error, so it logs nothing.
    secret_password_clear_sync(Schema(), nullptr, &error, "application", app.c_str(), "name", key.c_str(),
                               nullptr);
    Report("forget a secret", error);
}

} // namespace engine::Secrets
