#pragma once

#include "client/config/ConfigLoaderBase.h"
#include "client/config/ConfigTable.h"

namespace client {

// A game server. idx is its key, and each flag is "1" when set.
struct ServerListCfg {
    std::string sid, sname, s_ip, s_port, idx, open_status, is_hot, is_new, is_weihu;
    HIDESEEK_FIELDS(sid, sname, s_ip, s_port, idx, open_status, is_hot, is_new, is_weihu)
};

// Reads the downloaded server list if there is one, else the built-in one.
class ServerListCfgLoader final : public ConfigLoaderBase {
public:
    const ServerListCfg* GetConfig(const std::string& id) const { return m_data.Find(id); }
    int GetServerCount() const { return m_data.Count(); }
    ConfigRows<ServerListCfg> GetServerList() const { return m_data.All(); }
    std::vector<std::string> GetServerNames() const { return m_data.Keys(); }

    // The keys of the servers that are open to this build, which differ while it is under store review.
    std::vector<std::string> GetKeys() const;
    // The last of the open servers at the head of the list.
    const ServerListCfg* GetRecommendServer() const;

private:
    void OnLoad() override;
    void OnUnload() override { m_data.Clear(); }

    ConfigTable<std::string, ServerListCfg> m_data;
};

} // namespace client
