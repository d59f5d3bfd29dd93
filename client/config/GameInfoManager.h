#pragma once

#include "client/core/ConfigField.h"
#include "client/core/ManagerTemplate.h"
#include "client/core/PathFormatter.h"
#include "engine/base/Json.h"

namespace client {

// The versions that the remote configuration announces.
struct ClientConfig {
    int small_client = 0;
    std::int64_t server_list_version = 0, patch_version = 0;
    int pack_version = 0;
    HIDESEEK_FIELDS(small_client, server_list_version, patch_version, pack_version)
};

struct ClientCfg {
    std::string app_version, min_app_version, client_config_url, server_list_url, apk_url;
    std::string announce_android_cfg, announce_ios_cfg;
};

struct Versions {
    std::string app_version;
    int max_pack = 0;
};

// The client configuration: named texts, merged from layers of JSON. An item {0:key} in a value is filled
// in once, when the value is stored; what is saved keeps the items.
class GameInfoManager final : public ManagerSingleton<GameInfoManager> {
public:
    // Adds "app_asset_path", "persistent_path" and "os", which are never saved.
    static void Init();

    // A missing key reads as "", false or 0. Only "1" is true.
    static std::string GetAttibute(std::string_view key);
    static bool GetAttibuteBool(std::string_view key);
    static int GetAttibuteInt(std::string_view key);
    static std::int64_t GetAttibuteLong(std::string_view key);

    // What the setters change is written by the next save.
    static bool IsSmallClient();
    static void SetIsSmallClient(bool isSmall);
    static std::int64_t ServerListVersion();
    static void SetServerListVersion(std::int64_t version);
    static std::int64_t PatchVersion();
    static void SetPatchVersion(std::int64_t version);
    static int PackVersion();
    static void SetPackVersion(int version);
    // Saves the installed patch and packs as none, so that the next update fetches every pack again, as on
    // a first start. For content that a pack brought and that is lost.
    static void ForgetPatches();

    // Failures are logged. A layer is merged up to a malformed value, and not at all when it points one of
    // the paths that the client writes to out of persistent storage.
    static bool LoadClientConfigLocal(std::string_view text);
    // The same, but keeps the announced versions apart, and saves.
    static std::optional<ClientConfig> LoadClientConfigRemote(std::string_view text);
    // To "client_config_local"; false, and logged, when that fails.
    static bool SaveClientConfig();
    // Into the installation, for developers.
    static bool SaveLocalClientConfig();

    // False only while this build is under store review.
    static bool ReviewStatus();

    // None of these reaches the saved document. Only the first fills in items. They throw for a path that
    // leaves persistent storage, as the layers do.
    static void SetAttibutes(const PathFormatter::Values& values);
    static void SetAttibute(const std::string& key, std::string value);
    static void SetAttibuteForSave(const std::string& key, std::string value);
    static std::string GetFormatString(std::string_view value);

private:
    void Merge(std::string_view text, std::span<const ConfigField> keptApart);
    void Store(const std::string& key, const std::string& raw);
    bool SaveTo(const std::string& path) const;

    PathFormatter::Values m_dicAttibute;
    Json m_dicLocalConfig = Json::Members();
};

} // namespace client
