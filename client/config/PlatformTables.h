#pragma once

#include "client/config/TableLoader.h"

namespace client {

// A login channel.
struct platform_config {
    int LoginType = 0;
    std::string PlatformId, channelName;
    int ID = 0;
    HIDESEEK_FIELDS(LoginType, PlatformId, channelName, ID)
};

class PlatformCfgLoader final : public TableLoader<platform_config, "platform_cfg"> {
public:
    const platform_config* GetInfoByType(int channelID) const { return m_data.Find(channelID); }
};

// The pacing of adverts; times are in seconds.
struct AdvertVideo {
    int diamonds_base = 0, diamonds_inc = 0, interval_number = 0, interval_time = 0,
        RemoveAd_interval_time = 0;
    HIDESEEK_FIELDS(diamonds_base, diamonds_inc, interval_number, interval_time, RemoveAd_interval_time)
};

// The rows have no key: the last one is kept, under 0.
class AdvertVideoLoader final : public BinaryLoader<AdvertVideo, "advert_video"> {
public:
    const AdvertVideo* GetValue(int id) const { return m_data.Find(id); }

    void OnReadRow(AdvertVideo row) override { m_data.Replace(0, AdvertVideo{row}); }

private:
    void OnUnload() override { m_data.Clear(); }

    ConfigTable<int, AdvertVideo> m_data;
};

struct AdvertCfg {
    int ID = 0;
    std::string Name, AppOrUnitID, AppKey;
    HIDESEEK_FIELDS(ID, Name, AppOrUnitID, AppKey)
};

class AdvertCfgLoader final : public TableLoader<AdvertCfg, "advert_cfg"> {
public:
    // The name of the row that GetappInit finds; empty until the table is read.
    const std::string& AppInit() const { return m_appInit; }

    ConfigRows<AdvertCfg> GetAdvertList() const { return m_data.All(); }
    const AdvertCfg* GetappInit() const { return m_data.Last(&Record::Name, m_appInit); }
    std::string GetCodeId() const
    {
        return ValueOr(m_data.Last(&Record::Name, "CodeId"), &Record::AppOrUnitID);
    }

private:
    void OnLoad() override
    {
        TableLoader::OnLoad();
        m_appInit = "AppInitAnd";
    }

    std::string m_appInit;
};

} // namespace client
