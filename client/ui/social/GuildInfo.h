#pragma once

#include "client/core/CustomParam.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
struct XmlNode;
}

namespace client {

// One guild. The wire has grade before weekly and daily.
struct GuildInfo {
    // From the 13 values at the list's cursor; missing ones read as 0 or empty.
    static GuildInfo Read(CustomParam& args);

    std::string guildname;
    std::int64_t guildrguid = 0;
    std::string guildicon;
    int guildlevel = 0;
    int cur_num = 0;
    int max_num = 0;
    std::string captainname;
    std::string creatorname;
    std::string notice;
    int weekly = 0;
    int daily = 0;
    int grade = 0;
    // 1: applicants join at once.
    int is_join_direct = 0;
};

// One member of the own guild, in wire order.
struct GuildPlayerInfo {
    static GuildPlayerInfo Read(CustomParam& args);

    std::string name;
    std::int64_t rguid = 0;
    int role_key = 0;
    std::string icon;
    int level = 0;
    // GuildType.
    int position = 0;
    int weekly = 0;
    int daily = 0;
    // E_FRIEND_ONLINE_STATE.
    int online = 0;
    double last_online = 0;
};

// One applicant. The wire has name, rguid, level, rolekey, icon, viplevel, fightpower.
struct ApplyInfo {
    static ApplyInfo Read(CustomParam& args);

    std::string icon;
    int viplevel = 0;
    std::string name;
    int level = 0;
    int fightpower = 0;
    std::int64_t rguid = 0;
    int rolekey = 0;
};

// Of "guild_config".
struct GuildNeedInfo {
    int NeedLevel = 0;
    int NeedCapital = 0;
    int ChangeAnnounce = 0;
    std::string DefaultAvatar;
    int DissolutionTime = 0;
    int TransferTime = 0;
    std::string SignInActiveValue;
    std::string OnlineActiveValue;
};

// One row of "guild_level_config".
struct GuildLevelInfo {
    int Level = 0;
    int UpgradeCost = 0;
    int MaxMember = 0;
    int MaxEliteMember = 0;
    std::string GuildAvatar;
};

// One band of "guild_active_config": weekly activity from ActiveMin to ActiveMax.
struct GuildActiveInfo {
    std::string Active;
    int ActiveMin = 0;
    int ActiveMax = 0;
    int GuildGrade = 0;
    int GuildStar = 0;
    int GoldAddPercent = 0;
    int ExpAddPercent = 0;
};

// The guild's documents. An attribute that is no number reads as 0, which is logged.
struct GuildDocuments {
    static GuildNeedInfo ReadNeed(const engine::XmlNode& document);
    static std::vector<GuildLevelInfo> ReadLevels(const engine::XmlNode& document);
    static std::vector<GuildActiveInfo> ReadActive(const engine::XmlNode& document);

    // The first band that holds the weekly activity; zeros for none.
    static GuildActiveInfo BandOf(const std::vector<GuildActiveInfo>& bands, int weekly);
    // Null for a level that has no row.
    static const GuildLevelInfo* LevelOf(const std::vector<GuildLevelInfo>& levels, int level);
};

// "ID:" and the role id without its last four digits, when it has more than four.
std::string ShownId(std::int64_t rguid);

} // namespace client
