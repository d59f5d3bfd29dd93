/*
 * Logs in through a StoreService by a chain of routines: get the token, asking the player if the
 * store has none, get the profile, fill User and connect. The steps hand their results on in
 * m_accessToken and m_profile, and Login ends early when one is missing. Starting a login, logging
 * out and changing the service each stop a running login first, because its steps share those
 * members and m_service.
 */
#include "client/platform/TapTapManager.h"

#include "client/config/ServerListCfg.h"
#include "client/net/NetworkManager.h"
#include "client/platform/GuestStore.h"
#include "client/platform/PlatformManager.h"
#include "client/platform/User.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/host/Settings.h"

namespace client {

void TapTapManager::InitManager()
{
    // The guest store fills in when no service is set, as the login steps use m_service without
    // testing it.
    if (!m_service)
        m_service = std::make_unique<GuestStore>();
    m_service->Init(PlatformManager::BuildSetting(ClientIdSetting));
}

void TapTapManager::SetService(std::unique_ptr<StoreService> service)
{
    TapTapManager& self = Self();
    // A running login may be waiting on the old service, so it is stopped before that service is
    // destroyed.
    StopRoutine(self.m_login);
    self.m_service = std::move(service);
    self.m_service->Init(PlatformManager::BuildSetting(ClientIdSetting));
}

void TapTapManager::onLogin()
{
    TapTapManager& self = Self();
    // A second call starts the login over, so that two of them never write the same members.
    StopRoutine(self.m_login);
    self.m_login = self.StartRoutine(self.Login());
}

void TapTapManager::onLogout()
{
    TapTapManager& self = Self();
    // Stopped first, or a login still waiting could fill the token and profile again after they
    // are cleared.
    StopRoutine(self.m_login);
    self.m_accessToken.reset();
    self.m_profile.reset();
    self.m_service->Logout();
}

Routine TapTapManager::Login()
{
    co_await GetTapToken();
    if (!m_accessToken)
        co_return;
    co_await GetTapProfile();
    // FillUser reads the profile and the token without testing them, so it may run only once both
    // are there.
    if (!m_profile || !FillUser())
        co_return;
    Connect();
}

Routine TapTapManager::GetTapToken()
{
    const std::shared_ptr<StoreReply> current = m_service->GetAccessToken();
    co_await current;
    // A login that the store still holds spares the player the prompt.
    if (current->value) {
        Log::Info("已登录");
        m_accessToken = current->value;
        co_return;
    }
    Log::Info("当前未登录");
    co_await BeginTapLogin();
}

Routine TapTapManager::BeginTapLogin()
{
    const std::shared_ptr<StoreReply> login = m_service->ShowLogin();
    co_await login;
    if (login->value) {
        Log::Info("TapTap 登录成功");
        m_accessToken = login->value;
        co_return;
    }
    // Drops a token left from an earlier login, so that Login stops instead of going on with it.
    m_accessToken.reset();
    Log::Info("encounter exception:{0} message:{1}", login->errorCode, login->errorMessage);
    Log::Info(login->errorCode == StoreReply::Cancelled ? "登录取消" : "登录失败");
}

Routine TapTapManager::GetTapProfile()
{
    const std::shared_ptr<StoreReply> profile = m_service->GetProfile();
    co_await profile;
    if (!profile->value) {
        Log::Warning("encounter exception:{0} message:{1}", profile->errorCode, profile->errorMessage);
        co_return;
    }
    m_profile = profile->value;
    Log::Info("TapTap 登录成功 tapProfile: {}", m_profile->Dump());
}

bool TapTapManager::FillUser() const
{
    User& user = User::Current();
    const Json* openId = m_profile->Find(StoreService::OpenId);
    // A profile whose id is missing or not a string gives an empty account, which is refused
    // below.
    user.account = openId && openId->IsString() ? openId->AsString() : std::string();
    // The whole token object travels as JSON text, not just one member of it.
    user.password = m_accessToken->Dump();
    user.ysdkFlag = std::to_string(PlatformManager::m_TolvarenPlatformIDAndroid);
    PlatformManager::GetCurrentPlatformMessage(PlatformManager::m_TolvarenPlatformIDAndroid);
    if (user.account.empty()) {
        Log::Error("User.account is null or empty!");
        return false;
    }
    if (user.password.empty()) {
        Log::Error("User.password is null or empty!");
        return false;
    }
    return true;
}

void TapTapManager::Connect()
{
    const User& user = User::Current();
    std::string host;
    std::string port;
    // A server set in User goes before the address kept in the settings.
    if (user.server) {
        host = user.server->s_ip;
        port = user.server->s_port;
    } else {
        host = Settings::GetString("myIP", "null");
        // Whoever stored it may have stored a number.
        port = Settings::GetString(
            "myPort", Settings::Has("myPort") ? std::to_string(Settings::GetInt("myPort")) : "null");
    }
    // Text that is not a number becomes 0, so a port left at "null" ends in the warning and no
    // connection is tried.
    const int number = ParseNumber<int>(port).value_or(0);
    if (number == 0 || host == "null") {
        Log::Warning("No server to log in to: {}:{}", host, port);
        return;
    }
    NetworkManager::Connect(host, number);
}

} // namespace client
