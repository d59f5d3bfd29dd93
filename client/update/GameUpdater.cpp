#include "client/update/GameUpdater.h"

#include "client/config/UpdaterUtils.h"
#include "client/core/GameEventManager.h"
#include "client/update/HttpRequestManager.h"
#include "client/update/TextRequest.h"
#include "client/update/ZipManager.h"
#include "engine/Engine.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/CompositeFormat.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/host/Device.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/text/Markup.h"

#include <cmath>

namespace client {
namespace {

std::shared_ptr<TextAsset> BuiltInText(std::string_view name)
{
    return AssetLibrary::BuiltIn<TextAsset>(name);
}

// Bytes as MiB with two decimals, halves to even. A total that would read as nothing reads as the smallest
// step, so that a small pack is not offered as "0 MB".
std::string Mebibytes(std::int64_t bytes, bool total = false)
{
    const double rounded = std::nearbyint(static_cast<double>(bytes) / 1048576.0 * 100.0) / 100.0;
    return fmt::format("{}", total && bytes > 0 ? std::max(rounded, 0.01) : rounded);
}

// Whole KiB; a total below one reads as one.
std::string Kibibytes(std::int64_t bytes, bool total = false)
{
    return std::to_string(total && bytes > 0 ? std::max<std::int64_t>(bytes / 1024, 1) : bytes / 1024);
}

std::string LanguageBoxId()
{
    switch (Device::Info().language) {
    case SystemLanguage::Chinese:
    case SystemLanguage::ChineseSimplified:
    case SystemLanguage::ChineseTraditional: return "10009";
    case SystemLanguage::Japanese: return "10011";
    default: return "10010";
    }
}

void Save(std::string_view path, std::string_view text)
{
    WriteFileAtomically(std::filesystem::path(path), text, Durability::Flushed);
}

// Why the launcher could not read the list, or nothing. Saved with its version, an unreadable list would keep
// the player from every server until the next list.
std::string ServerListFault(const std::string& text)
{
    try {
        return Json::Parse(text).IsArray() ? "" : "the server list is not a JSON array";
    } catch (const DataError& error) {
        return error.what();
    }
}

// A size that is missing or not a count of bytes would be taken as 0, and the pack as already fetched.
void CheckDeclaredSize(const RequestFileInfo& pack)
{
    const std::optional<std::int64_t> size = ParseNumber<std::int64_t>(pack.size);
    if (size && *size >= 0)
        return;
    if (size)
        throw DataError(
            fmt::format("the pack list gives {} the size {}, which is negative", pack.name, *size));
    throw DataError(
        fmt::format("the pack list gives {} the size \"{}\", which is not a number", pack.name, pack.size));
}

// The packs, once the versions that they bring are saved.
void RemovePatchCache()
{
    const std::string cache = GameInfoManager::GetAttibute("patch_cache");
    if (std::error_code error; !cache.empty() && std::filesystem::exists(cache, error))
        std::filesystem::remove_all(cache, error);
}

} // namespace

void GameUpdater::Describe(TypeBuilder<GameUpdater>& type)
{
    type.Field("gameLauncher", &GameUpdater::gameLauncher)
        .Field("updaterPanels", &GameUpdater::updaterPanels);
}

GameUpdater::Texts GameUpdater::ReadLogConfig()
{
    return ReadLogConfig(LanguageOfDevice(Device::Info().language));
}

GameUpdater::Texts GameUpdater::ReadLogConfig(LanguageType language)
{
    Texts texts;
    // Gives whether the table is there; a table that is not an object adds what it read before the fault.
    const auto read = [&texts](const std::string& name) {
        const auto table = BuiltInText(name);
        if (!table)
            return false;
        try {
            const Json document = Json::Parse(table->Text());
            for (const auto& [id, text] : document.AsObject())
                texts[id] = text.IsString() ? text.AsString() : text.Dump();
        } catch (const std::exception& failure) {
            Log::Error("the built-in message table {} cannot be read: {}", name, failure.what());
        }
        return true;
    };
    if (!read("GameUpdaterConfig"))
        Log::Error("the built-in message table GameUpdaterConfig is missing");
    // A language without a table of its own reads the texts of every other.
    if (language != LanguageType::English)
        read(fmt::format("GameUpdaterConfig_{}", LanguageTypeName(language)));
    return texts;
}

void GameUpdater::OnCreated()
{
    // Without its texts the updater still runs, and shows their ids.
    m_logConfig = ReadLogConfig();
    GameEventManager::CreateInstance();
    GameInfoManager::Init();
}

void GameUpdater::OnFirstFrame()
{
    // The labels of the boxes' buttons, where the table has them.
    const auto label = [this](std::string_view id) {
        const auto text = m_logConfig.find(id);
        return text == m_logConfig.end() ? "" : text->second;
    };
    if (updaterPanels)
        updaterPanels->SetButtonTexts(label("sure"), label("cancel"), label("quit"));
    StartRoutine(Run());
}

std::string GameUpdater::LogText(std::string_view id, std::span<const std::string> arguments) const
{
    const auto text = m_logConfig.find(id);
    if (text == m_logConfig.end())
        return std::string(id);
    return FormatComposite(text->second, arguments);
}

void GameUpdater::SetState(UpdaterState state, std::string msg)
{
    m_state = state;
    m_log = std::move(msg);
}

Routine GameUpdater::Run()
{
    SetState(UpdaterState::LocalChecking, LogText("10000"));
    // The saved configuration is read in the next frame, so that this one shows what is being done.
    co_await NextFrame();
    const auto builtIn = BuiltInText("clientConfig");
    if (!builtIn) {
        Log::Error("localasset is null...");
        co_return;
    }
    if (!GameInfoManager::LoadClientConfigLocal(builtIn->Text())) {
        SetState(UpdaterState::Error, "load app clientConfig.json failed");
        co_return;
    }
    const std::string localPath = GameInfoManager::GetAttibute("client_config_local");
    Log::Info("load local config: {0}", localPath);
    if (std::error_code error; !localPath.empty() && std::filesystem::exists(localPath, error)) {
        const std::optional<std::string> saved = ReadFile(localPath);
        if (!saved) {
            SetState(UpdaterState::Error,
                     fmt::format("download local clientConfig.json failed\nfile:{0}\nerror:{1}", localPath,
                                 "it cannot be read"));
            co_return;
        }
        if (saved->empty() || !GameInfoManager::LoadClientConfigLocal(*saved)) {
            Log::Warning("the saved configuration {} does not merge, so it is deleted", localPath);
            std::filesystem::remove(localPath, error);
        }
    }

    // What an unpacking killed before it finished left beside the content, or moved halfway into it.
    if (const std::string content = GameInfoManager::GetAttibute("patch_local"); !content.empty()) {
        try {
            ZipTools::ClearStaging(content);
        } catch (const std::exception& failure) {
            SetState(UpdaterState::Error,
                     fmt::format("finishing the last update of {} failed: {}", content, failure.what()));
            co_return;
        }
    }

    const std::string useUpdate = GameInfoManager::GetAttibute("use_update");
    Log::Info("use update:{0}", useUpdate);
    if (useUpdate == "1")
        co_await CheckRemote();
    else
        HandOff();
}

Routine GameUpdater::CheckRemote()
{
    SetState(UpdaterState::RemoteChecking, LogText("10001"));
    const std::string configUrl = GameInfoManager::GetAttibute("client_config_url");
    Log::Info("download remote clientConfig.json file:{0}", configUrl);
    const auto remote = TextRequest::Get(configUrl);
    co_await remote;
    if (!remote->Error().empty()) {
        SetState(UpdaterState::Error,
                 fmt::format("download remote clientConfig.json failed\nfile:{0}\nerror:{1}", configUrl,
                             remote->Error()));
        co_return;
    }
    // The merge saves; the announced versions stay apart until what they describe is installed.
    std::optional<ClientConfig> announced = GameInfoManager::LoadClientConfigRemote(remote->Text());
    if (!announced)
        announced = GameInfoManager::LoadClientConfigRemote(BuiltInText("clientConfig")->Text());
    m_remoteConfig = announced.value_or(ClientConfig{});

    const std::string newest = GameInfoManager::GetAttibute("app_version");
    const std::string running = UpdaterUtils::ApplicationVersion();
    if (!UpdaterUtils::ParseVersion(newest) || !UpdaterUtils::ParseVersion(running)) {
        SetState(UpdaterState::Error,
                 fmt::format("the application version \"{0}\" is not a dotted version", newest));
        co_return;
    }
    // A missing component counts as 0 here, not lower: "1.0" and "1.0.0" are one release, and a player told
    // to install the release they run could only quit.
    if (!UpdaterUtils::CompAppVersion(newest, running)) {
        const std::string apkUrl = GameInfoManager::GetAttibute("apk_url");
        const auto apk = TextRequest::Get(apkUrl, false);
        co_await apk;
        if (!apk->Error().empty()) {
            Log::Error("download apk error!");
            SetState(UpdaterState::Error,
                     fmt::format("download apk failed\nfile:{0}\nerror:{1}", apkUrl, apk->Error()));
            co_return;
        }
        const MsgCallBack quit = [this] { CancelDownLoad(); };
        updaterPanels->ShowMsgBox(LogText(LanguageBoxId()), quit, quit);
        co_return;
    }

    Log::Info("server_list version local:{0} remote:{1}", GameInfoManager::ServerListVersion(),
              m_remoteConfig.server_list_version);
    if (GameInfoManager::ServerListVersion() < m_remoteConfig.server_list_version) {
        SetState(UpdaterState::LoadServerList, LogText("10002"));
        const std::string listUrl = GameInfoManager::GetAttibute("server_list_url");
        Log::Info("download server_list {0}", listUrl);
        const auto list = TextRequest::Get(listUrl);
        co_await list;
        const std::string fault = list->Error().empty() ? ServerListFault(list->Text()) : list->Error();
        if (!fault.empty()) {
            SetState(UpdaterState::Error,
                     fmt::format("download server_list failed\nfile:{0}\nerror:{1}", listUrl, fault));
            co_return;
        }
        const std::string listPath = GameInfoManager::GetAttibute("server_list_local");
        Save(listPath, list->Text());
        Log::Info("download server list success :{0}", listPath);
        GameInfoManager::SetServerListVersion(m_remoteConfig.server_list_version);
        GameInfoManager::SaveClientConfig();
    }

    Log::Info("patch_version local:{0} remote:{1}", GameInfoManager::PatchVersion(),
              m_remoteConfig.patch_version);
    if (GameInfoManager::PatchVersion() >= m_remoteConfig.patch_version) {
        // Also those of an update that was killed between saving its versions and removing them.
        RemovePatchCache();
        HandOff();
        co_return;
    }
    SetState(UpdaterState::LoadPatches, LogText("10003"));
    const std::string patchesUrl = fmt::format("{0}/Patches.xml", GameInfoManager::GetAttibute("patch_url"));
    Log::Info("download patches.xml {0}", patchesUrl);
    const auto patches = TextRequest::Get(patchesUrl);
    co_await patches;
    if (!patches->Error().empty() || patches->Text().empty()) {
        SetState(UpdaterState::Error, fmt::format("download patches.xml failed\nfile:{0}\nerror:{1}",
                                                  patchesUrl, patches->Error()));
        co_return;
    }
    try {
        EnqueuePacks(patches->Text());
    } catch (const std::exception& failure) {
        Log::Error(failure.what());
        SetState(UpdaterState::Error, failure.what());
    }
}

void GameUpdater::EnqueuePacks(const std::string& listText)
{
    m_requestInfo = UpdaterUtils::ParseRequestInfo(listText);
    // A pack number below 0 is no installed pack, so the full pack brings it up to date.
    const int local = std::max(GameInfoManager::GetAttibuteInt("pack_version"), 0);
    const int newest = m_requestInfo.packversion;
    Log::Info("packversion local:{0} remote:{1}", local, newest);
    if (local >= newest)
        return SetState(UpdaterState::UnPackEnded, "");

    HttpRequestManager::Clear();
    ZipManager::Clear();
    const std::string patchUrl = GameInfoManager::GetAttibute("patch_url");
    const std::string cache = GameInfoManager::GetAttibute("patch_cache");
    const std::int64_t count = local == 0 ? 1 : std::int64_t{newest} - local;
    const auto want = [&](const std::string& name) {
        const auto entry = std::ranges::find(m_requestInfo.filelist, name, &RequestFileInfo::name);
        if (entry == m_requestInfo.filelist.end()) {
            const auto listed = static_cast<std::int64_t>(m_requestInfo.filelist.size());
            throw DataError(fmt::format(
                "the pack list has no {}{}", name,
                count > listed ? fmt::format(" (its maxVersion {} asks for {} packs, and it lists {})",
                                             newest, count, listed)
                               : ""));
        }
        CheckDeclaredSize(*entry);
        ZipManager::Enqueue(*entry);
        HttpRequestManager::EnqueueRequest(*entry, patchUrl, cache);
        Log::Info("load pack EnqueueRequest {0} {1} {2}", entry->name, entry->crc, entry->size);
    };
    // Named one at a time: a list holds no more of them than it has entries, whatever its maxVersion says.
    if (local == 0)
        want(fmt::format("{0}-{1}.zip", 0, newest));
    else
        for (std::int64_t pack = local + 1; pack <= newest; ++pack)
            want(fmt::format("{0}.zip", pack));
    const std::int64_t loaded = HttpRequestManager::loadedSize(), total = HttpRequestManager::totalSize();
    Log::Info("load pack EnqueueRequest beginsize:{0} totalsize:{1}", loaded, total);
    if (total <= 0)
        return SetState(UpdaterState::DownEnded, "");
    const std::string sizes[] = {Mebibytes(loaded) + "M/" + Mebibytes(total, true)};
    SetState(UpdaterState::ResReady, LogText("10004", sizes));
}

void GameUpdater::OnFrame()
{
    switch (m_state) {
    case UpdaterState::LocalChecking:
    case UpdaterState::RemoteChecking:
    case UpdaterState::LoadServerList:
    case UpdaterState::LoadPatches:
        updaterPanels->ShowMsgLabel(m_log);
        SetState(UpdaterState::None, "");
        break;
    case UpdaterState::ResReady:
        updaterPanels->ShowMsgBox(
            m_log, [this] { CancelDownLoad(); }, [this] { ExecuteDownLoad(); });
        SetState(UpdaterState::None, "");
        break;
    case UpdaterState::DownLoading:
        if (HttpRequestManager::isError()) {
            SetState(UpdaterState::Error, HttpRequestManager::errorMessage());
        } else if (!HttpRequestManager::isDone()) {
            const std::int64_t loaded = HttpRequestManager::loadedSize(),
                               total = HttpRequestManager::totalSize();
            const std::string sizes[] = {Kibibytes(loaded), Kibibytes(total, true)};
            updaterPanels->ShowProgress(static_cast<float>(loaded) / static_cast<float>(total),
                                        LogText("10005", sizes));
        } else {
            updaterPanels->ShowProgress(1, "");
            SetState(UpdaterState::DownEnded, "");
        }
        break;
    case UpdaterState::DownEnded:
        SetState(UpdaterState::UnPacking, "");
        ZipManager::StartUnZips(GameInfoManager::GetAttibute("patch_cache"),
                                GameInfoManager::GetAttibute("patch_local"), true);
        break;
    case UpdaterState::UnPacking:
        if (ZipManager::isError()) {
            SetState(UpdaterState::Error, ZipManager::message());
        } else if (!ZipManager::isDone()) {
            // Before its entries, a pack is read whole for its CRC, which takes a while for a large one.
            const bool checking = ZipManager::isChecking();
            const std::int64_t total = std::max<std::int64_t>(ZipManager::totalSize(), 1);
            // A file's name, which reads left to right inside a line of Arabic too.
            const std::string entry[] = {IsolatedText(ZipManager::message())};
            updaterPanels->ShowProgress(static_cast<float>(ZipManager::loadedSize()) /
                                            static_cast<float>(total),
                                        LogText(checking ? "checking" : "10006", entry));
        } else {
            updaterPanels->ShowMsgLabel(LogText("10007"));
            SetState(UpdaterState::UnPackEnded, "");
        }
        break;
    case UpdaterState::UnPackEnded: {
        SetState(UpdaterState::None, "");
        GameInfoManager::SetPatchVersion(m_remoteConfig.patch_version);
        GameInfoManager::SetPackVersion(m_requestInfo.packversion);
        GameInfoManager::SetServerListVersion(m_remoteConfig.server_list_version);
        GameInfoManager::SaveClientConfig();
        HandOff();
        RemovePatchCache();
        break;
    }
    case UpdaterState::Error:
        Log::Error("update failed: {}", m_log);
        updaterPanels->ShowErrorBox(m_log, [this] { ErrorCallback(); }, {});
        SetState(UpdaterState::None, "");
        break;
    default: break;
    }
}

void GameUpdater::HandOff()
{
    const std::string listPath = GameInfoManager::GetAttibute("server_list_local");
    if (std::error_code error; !std::filesystem::exists(listPath, error)) {
        const auto builtIn = BuiltInText("server_list");
        if (!builtIn || builtIn->Text().empty())
            return SetState(UpdaterState::Error, "asset is null");
        Save(listPath, builtIn->Text());
    }
    StartGame();
}

void GameUpdater::ExecuteDownLoad()
{
    SetState(UpdaterState::DownLoading, "");
    HttpRequestManager::StartRequest();
}

void GameUpdater::CancelDownLoad()
{
    Engine::Get().Quit();
}

void GameUpdater::ErrorCallback()
{
    Engine::Get().Quit();
}

void GameUpdater::StartGame()
{
    if (m_handedOff)
        return;
    m_handedOff = true;
    if (updaterPanels)
        updaterPanels->Owner().SetActive(false);
    // The launcher starts the rest of the client once it is active.
    if (gameLauncher)
        gameLauncher->SetActive(true);
}

} // namespace client
