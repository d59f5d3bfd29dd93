/*
 * Connects the game to a replaceable kit that enforces play-time limits. InitManager hands the kit
 * its settings and callbacks; startup and logout requests go out to it, and its result codes
 * return to onAntiAddictionCallback. That callback reports entering and leaving for restricted
 * players only.
 */
#include "client/platform/AntiAddictionManager.h"

#include "client/platform/GameQueries.h"
#include "client/platform/LocalMinorsKit.h"
#include "client/platform/PlatformManager.h"
#include "client/platform/TapTapManager.h"
#include "client/platform/User.h"
#include "engine/base/Log.h"

namespace client {

void AntiAddictionManager::InitManager()
{
    // A kit that is already set is kept, which lets SetKit run this again to initialise its own. A
    // null kit passed there ends up as the local one.
    if (!m_kit)
        m_kit = std::make_unique<LocalMinorsKit>();
    m_kit->Init({
        .gameIdentifier = PlatformManager::BuildSetting(TapTapManager::ClientIdSetting),
        .useTimeLimit = true,
        .usePaymentLimit = false,
        .showSwitchAccount = false,
        .onResult = {this, &AntiAddictionManager::onAntiAddictionCallback},
        .onError = &AntiAddictionManager::onAntiAddictionException,
    });
}

void AntiAddictionManager::SetKit(std::unique_ptr<MinorsKit> kit)
{
    AntiAddictionManager& self = Self();
    self.m_kit = std::move(kit);
    self.InitManager();
}

void AntiAddictionManager::onAntiAddictionStartup(bool useTapLogin, std::string_view userIdentifier)
{
    Kit().Startup(useTapLogin, userIdentifier);
}

void AntiAddictionManager::onAntiAddictionLogout()
{
    Kit().Logout();
}

bool AntiAddictionManager::CheckWorldState()
{
    return GameQueries::IsInWorld();
}

void AntiAddictionManager::onAntiAddictionCallback(int code)
{
    const int limit = m_kit->CurrentAgeLimit();
    // An unknown age is not treated as restricted, so neither EnterGame nor LeaveGame is called
    // for it.
    const bool restricted = limit != MinorsKit::Unknown && limit != MinorsKit::Adult;
    switch (code) {
    case MinorsKit::CheckAbandoned:
        // A player already in the world who abandons the check is sent through it again; outside
        // the world nothing happens.
        if (CheckWorldState())
            onAntiAddictionStartup(true, User::Current().account);
        break;
    case MinorsKit::LoggedOut:
        if (restricted)
            m_kit->LeaveGame();
        break;
    case MinorsKit::MayPlay:
        if (restricted)
            m_kit->EnterGame();
        break;
    default: break;
    }
    // The "message" in this line is the age limit, read before the code was handled.
    Log::Info("AntiAddictionCallback code:{0} message:{1}", code, limit);
}

void AntiAddictionManager::onAntiAddictionException(std::string_view text)
{
    Log::Info("AntiAddictionException exception:{}", text);
}

} // namespace client
