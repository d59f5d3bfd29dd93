#pragma once

#include "client/config/TableLoader.h"

namespace client {

// The next five loaders ask for XML documents by paths that the bundle does not know, so they stay empty.
// The panels read those documents themselves, by their short names.
struct GuildConfig {
    int ID = 0;
    std::string Name;
    HIDESEEK_FIELDS(ID, Name)
};

using GuildActiveConfig = GuildConfig;
using GuildLevelConfig = GuildConfig;
using UserAcceptCfg = GuildConfig;
using PrivacyPolicyCfg = GuildConfig;

class GuildConfigLoader final
    : public ValueLoader<GuildConfig, "Assets/Config/Exported/guild/guild_config.xml"> {};

class GuildActiveConfigLoader final
    : public ValueLoader<GuildActiveConfig, "Assets/Config/Exported/guild/guild_active_config.xml"> {};

class GuildLevelConfigLoader final
    : public ValueLoader<GuildLevelConfig, "Assets/Config/Exported/guild/guild_level_config.xml"> {};

class UserAcceptCfgLoader final
    : public ValueLoader<UserAcceptCfg, "Assets/Config/Exported/useraccept/user_accept_cfg.xml"> {};

class PrivacyPolicyCfgLoader final
    : public ValueLoader<PrivacyPolicyCfg, "Assets/Config/Exported/useraccept/privacy_policy_cfg.xml"> {};

struct TestCfg {
    int ID = 0;
    std::string Content;
    HIDESEEK_FIELDS(ID, Content)
};

class ConfigLoaderTest final : public TableLoader<TestCfg, "test_cfg", &TestCfg::ID, RepeatedKey::Fails> {
public:
    const TestCfg* GetCfg(int id) const { return m_data.Find(id); }
};

} // namespace client
