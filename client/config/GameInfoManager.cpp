/*
 * Keeps the client's settings in two stores: m_dicAttibute holds the expanded texts that are read,
 * m_dicLocalConfig the raw ones that are saved. JSON layers and the version setters go through
 * Store, which writes both, while SetAttibute writes only the first. Items are filled in from what
 * is present at that moment, so Init has to run before a layer that refers to its keys. Readers
 * convert the text anew on each call, and a change reaches the disk only through SaveTo.
 */
#include "client/config/GameInfoManager.h"

#include "client/config/UpdaterUtils.h"
#include "client/core/GameTools.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/host/Device.h"

namespace client {

namespace {

namespace fs = std::filesystem;

constexpr int SavedIndent = 2;

// A type of its own, so that Merge can undo a whole layer for this failure alone.
struct UnsafePath : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The client writes to these paths, and deletes "patch_cache" whole, so no layer may lead them astray.
// The real folder is the measure, not "persistent_path", which a layer can set too.
void CheckPath(std::string_view key, const std::string& value)
{
    // Only this key may name the storage folder itself. "patch_cache" must lie below it, or
    // deleting the cache would take the rest of the storage along.
    const bool mayBeTheFolder = key == "patch_local";
    if (!mayBeTheFolder && key != "patch_cache" && key != "client_config_local" && key != "server_list_local")
        return;
    // After a folder that does not exist yet, ".." would hide a link from weakly_canonical.
    if (value.find('\0') == value.npos && IsContainedPath(fs::path(value).relative_path().string())) {
        // Both sides are made absolute and have their links resolved, so that only real places are
        // compared. With the folder /data/app, the value /data/app/cache gives "cache", and
        // /data/other gives "../other", which leads out.
        const fs::path folder = fs::weakly_canonical(fs::absolute(Device::Info().dataFolder));
        const fs::path below = fs::weakly_canonical(fs::absolute(value)).lexically_relative(folder);
        if (below == "." ? mayBeTheFolder : IsContainedPath(below.string()))
            return;
    }
    throw UnsafePath(fmt::format("{} is not inside persistent storage: {}", key, value));
}

// Strings come without their quotes, and other values as JSON text: 5 becomes "5". A JSON true
// becomes "true", which GetAttibuteBool does not take for true, so layers have to write 1 or "1".
std::string TextOf(const Json& value)
{
    if (value.IsNull())
        return {};
    return value.IsString() ? value.AsString() : value.Dump();
}

} // namespace

void GameInfoManager::Init()
{
    SetAttibute("app_asset_path", UpdaterUtils::streamingAsset());
    SetAttibute("persistent_path", UpdaterUtils::persistentDataPath());
    SetAttibute("os", UpdaterUtils::OS());
}

std::string GameInfoManager::GetAttibute(std::string_view key)
{
    return PathFormatter::Format(key, Self().m_dicAttibute);
}

bool GameInfoManager::GetAttibuteBool(std::string_view key)
{
    return GetAttibute(key) == "1";
}

int GameInfoManager::GetAttibuteInt(std::string_view key)
{
    return UpdaterUtils::IntConvert(GetAttibute(key));
}

std::int64_t GameInfoManager::GetAttibuteLong(std::string_view key)
{
    return UpdaterUtils::LongConvert(GetAttibute(key));
}

bool GameInfoManager::IsSmallClient()
{
    return GetAttibuteBool("small_client");
}

void GameInfoManager::SetIsSmallClient(bool isSmall)
{
    Self().Store("small_client", isSmall ? "1" : "0");
}

std::int64_t GameInfoManager::ServerListVersion()
{
    return GetAttibuteLong("server_list_version");
}

void GameInfoManager::SetServerListVersion(std::int64_t version)
{
    Self().Store("server_list_version", std::to_string(version));
}

std::int64_t GameInfoManager::PatchVersion()
{
    return GetAttibuteLong("patch_version");
}

void GameInfoManager::SetPatchVersion(std::int64_t version)
{
    Self().Store("patch_version", std::to_string(version));
}

int GameInfoManager::PackVersion()
{
    return GetAttibuteInt("pack_version");
}

void GameInfoManager::SetPackVersion(int version)
{
    Self().Store("pack_version", std::to_string(version));
}

void GameInfoManager::ForgetPatches()
{
    // A missing version reads as 0 too, so on a first start the file is not written for nothing.
    if (PatchVersion() == 0 && PackVersion() == 0)
        return;
    SetPatchVersion(0);
    SetPackVersion(0);
    SaveClientConfig();
}

bool GameInfoManager::LoadClientConfigLocal(std::string_view text)
{
    // An empty text returns false before Guarded is entered, so it leaves no log entry.
    return !text.empty() && Guarded("local client config", [&] { Self().Merge(text, {}); });
}

std::optional<ClientConfig> GameInfoManager::LoadClientConfigRemote(std::string_view text)
{
    // The announced versions go into this struct while the stored ones keep describing what is
    // installed, so the caller can compare the two. A version that the text does not mention stays
    // 0 here.
    ClientConfig announced;
    const auto merge = [&] { Self().Merge(text, FieldsOf(announced)); };
    // A failed save also gives no result, although the merged values then stay in memory.
    if (text.empty() || !Guarded("remote client config", merge) || !SaveClientConfig())
        return std::nullopt;
    return announced;
}

bool GameInfoManager::SaveClientConfig()
{
    // The path is itself a setting, so a layer merged just before can decide where this save goes.
    return Self().SaveTo(GetAttibute("client_config_local"));
}

bool GameInfoManager::SaveLocalClientConfig()
{
    return Self().SaveTo((Device::Info().contentFolder / "clientConfig.json").string());
}

bool GameInfoManager::ReviewStatus()
{
    const std::string text = GetAttibute("review_status");
    // A text that is no number is logged and then counts as not under review, because an empty
    // optional differs from 1.
    const std::optional<int> status = ParseNumber<int>(text);
    if (!status)
        Log::Error("review_status NO INT :{}", text);
    const auto released = UpdaterUtils::ParseVersion(GetAttibute("app_version"));
    // Three things must hold for false: the status is 1, "app_version" can be parsed, and this
    // build is newer than it. With status 1 and "app_version" 1.2, a 1.3 build gives false and a
    // 1.2 build true.
    return status != 1 || !released ||
           UpdaterUtils::ParseVersion(UpdaterUtils::ApplicationVersion()) <= released;
}

void GameInfoManager::SetAttibutes(const PathFormatter::Values& values)
{
    // The format is taken again for each entry, so an item can name a key set earlier in the same
    // loop. If a path is refused, the entries before it stay set.
    for (const auto& [key, value] : values)
        SetAttibute(key, FormatComposite(value, PathFormatter::GetFormat(Self().m_dicAttibute)));
}

void GameInfoManager::SetAttibute(const std::string& key, std::string value)
{
    // Checked before the write, so that a refused path leaves the old value in place.
    CheckPath(key, value);
    Self().m_dicAttibute[key] = std::move(value);
}

void GameInfoManager::SetAttibuteForSave(const std::string& key, std::string value)
{
    SetAttibute(key, std::move(value));
}

std::string GameInfoManager::GetFormatString(std::string_view value)
{
    return FormatComposite(value, std::span<const std::string>());
}

void GameInfoManager::Merge(std::string_view text, std::span<const ConfigField> keptApart)
{
    const Json layer = Json::Parse(text);
    // Copies of both stores, since a path refused late in the layer must also undo the keys stored
    // before it.
    const std::pair before(m_dicAttibute, m_dicLocalConfig);
    try {
        for (const auto& [key, value] : layer.AsObject()) {
            // A key that is kept apart reaches neither store, so it cannot overwrite the installed
            // version in memory or in the saved file.
            if (const ConfigField* field = FindField(keptApart, key))
                GameTools::SetField(*field, TextOf(value));
            else
                Store(key, TextOf(value));
        }
    } catch (const UnsafePath&) {
        // Both are put back together, as they must describe the same layers. Other exceptions pass
        // by this handler and leave the keys stored so far.
        std::tie(m_dicAttibute, m_dicLocalConfig) = before;
        throw;
    }
}

void GameInfoManager::Store(const std::string& key, const std::string& raw)
{
    // With "persistent_path" set to /data, the raw text {0:persistent_path}/cfg is saved unchanged
    // but read as /data/cfg. A later change of "persistent_path" does not alter the stored result.
    std::string expanded = FormatComposite(raw, PathFormatter::GetFormat(m_dicAttibute));
    // The expanded text is what gets checked, because an item in the raw one can hide where the
    // path leads. It comes before both writes, so a refusal changes neither store.
    CheckPath(key, expanded);
    m_dicLocalConfig.Set(key, raw);
    m_dicAttibute[key] = std::move(expanded);
}

bool GameInfoManager::SaveTo(const std::string& path) const
{
    return Guarded("saving the client config", [&] {
        // Thrown inside Guarded, so that a missing path ends like a failed write: logged, and
        // false.
        if (path.empty())
            throw std::invalid_argument("no path is set");
        WriteFileAtomically(path, m_dicLocalConfig.Dump(SavedIndent));
        Log::Info("save client config:{}", path);
    });
}

} // namespace client
