#pragma once

#include "client/config/PlatformTables.h"
#include "client/core/ManagerTemplate.h"
#include "engine/host/Device.h"

#include <map>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace client {

// The channel that the player logged in through, and what the device and the build say of the platform.
class PlatformManager final : public ManagerTemplate<PlatformManager> {
public:
    static constexpr int m_TolvarenPlatformIDPC = 1001;
    // The store's channel.
    static constexpr int m_TolvarenPlatformIDAndroid = 1007;

    // Takes the channel from that row of the platform table. Without such a row nothing changes.
    static void GetCurrentPlatformMessage(int channelID);
    // A login by account form has no channel.
    static void ClearChannel() { Self().m_channel = {}; }

    static int LoginType() { return Self().m_channel.loginType; }
    static const std::string& PlatformId() { return Self().m_channel.platformId; }
    static const std::string& ChannelName() { return Self().m_channel.channelName; }
    static int ChannelID() { return Self().m_channel.channelID; }
    static bool IsStoreChannel() { return ChannelID() == m_TolvarenPlatformIDAndroid; }

    // At most about two seconds old.
    static Reachability NetworkRechability() { return Self().m_networkRechability; }
    // "android", "ios" or "pc".
    static std::string_view PlatformName();
    // An id or key of an outside service, from the client configuration; empty when it has none.
    static std::string BuildSetting(std::string_view key);

    static inline bool HaveOpenAnnouncement = false;
    static inline bool SDKInitSuccess = false;
    static inline bool IsLoginSuceess = false;

private:
    struct Channel {
        int loginType = 0;
        std::string platformId;
        std::string channelName;
        int channelID = 0;
    };

    void InitManager() override;
    void OnFrame() override;

    // Kept empty.
    std::map<std::type_index, Tracked*> m_platforms;
    std::vector<platform_config> m_platformConfig;
    Handle<PlatformCfgLoader> m_platformCfgLoader;
    Channel m_channel;
    float m_duration = 2;
    float m_addtive = 0;
    Reachability m_networkRechability = Reachability::None;
};

} // namespace client
