/*
 * Answers the store's login questions on the spot, with replies that are already done when
 * returned. ShowLogin logs the guest in, and until then, or after Logout, the token and the
 * profile are refused.
 */
#include "client/platform/GuestStore.h"

#include "engine/base/Random.h"
#include "engine/host/Settings.h"

#include <fmt/format.h>

#include <functional>

namespace client {
namespace {

std::shared_ptr<StoreReply> Failure(int code, std::string message)
{
    auto reply = std::make_shared<StoreReply>();
    reply->errorCode = code;
    reply->errorMessage = std::move(message);
    return reply;
}

std::shared_ptr<StoreReply> Success(Json value)
{
    auto reply = std::make_shared<StoreReply>();
    reply->value = std::move(value);
    return reply;
}

} // namespace

std::string GuestStore::GuestId()
{
    // The id is made and stored on first use, and read back from the settings from then on.
    if (Settings::GetString(IdSetting).empty())
        Settings::SetString(IdSetting, fmt::format("guest{:016x}", Random::Entropy()));
    return Settings::GetString(IdSetting);
}

// Made again from the id at every start, so that it need not be kept anywhere.
Json GuestStore::Token() const
{
    const std::string id = GuestId();
    // The client id goes into the mark, so Init has to run before a token is asked for.
    const std::size_t mark = std::hash<std::string>{}(id + "/" + m_clientId);
    return Json::Members{
        {"kid", id}, {"access_token", fmt::format("{:016x}", mark)}, {"token_type", "guest"}};
}

std::shared_ptr<StoreReply> GuestStore::GetAccessToken()
{
    return m_loggedIn ? Success(Token()) : Failure(1, "nobody is logged in");
}

std::shared_ptr<StoreReply> GuestStore::ShowLogin()
{
    // Nobody is asked, so this login can be neither cancelled nor refused.
    m_loggedIn = true;
    return Success(Token());
}

std::shared_ptr<StoreReply> GuestStore::GetProfile()
{
    if (!m_loggedIn)
        return Failure(1, "nobody is logged in");
    return Success(Json::Members{{std::string(StoreService::OpenId), GuestId()}, {"name", "Guest"}});
}

} // namespace client
