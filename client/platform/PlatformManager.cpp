/*
 * Keeps the login channel, looked up in the platform table, and a sample of the network's
 * reachability that OnFrame renews at intervals.
 */
#include "client/platform/PlatformManager.h"

#include "client/config/ConfigManager.h"
#include "client/config/GameInfoManager.h"
#include "engine/base/Time.h"

namespace client {

void PlatformManager::InitManager()
{
    m_networkRechability = Device::Info().reachability();
    m_platformCfgLoader = ConfigManager::Get<PlatformCfgLoader>();
}

void PlatformManager::GetCurrentPlatformMessage(int channelID)
{
    PlatformManager& self = Self();
    // Looked up before anything is written, so that an unknown id or a missing table leaves the
    // earlier channel whole.
    const platform_config* row =
        self.m_platformCfgLoader ? self.m_platformCfgLoader->GetInfoByType(channelID) : nullptr;
    if (!row)
        return;
    // The values follow the order of Channel's members.
    self.m_channel = {row->LoginType, row->PlatformId, row->channelName, row->ID};
}

std::string_view PlatformManager::PlatformName()
{
    switch (Device::Info().platform) {
    case Platform::Android: return "android";
    case Platform::IPhone: return "ios";
    default: return "pc";
    }
}

std::string PlatformManager::BuildSetting(std::string_view key)
{
    return GameInfoManager::GetAttibute(key);
}

void PlatformManager::OnFrame()
{
    // With m_duration at 2 and frames of 0.5 seconds, four frames add up and the fifth samples.
    if (m_addtive < m_duration) {
        m_addtive += Time::Delta();
        return;
    }
    m_addtive = 0;
    m_networkRechability = Device::Info().reachability();
}

} // namespace client
