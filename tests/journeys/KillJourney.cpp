#include "client/config/ConfigManager.h"
#include "client/config/ServerListCfg.h"
#include "client/ui/framework/PanelManager.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/host/Settings.h"
#include "tests/support/Journey.h"
#include "tests/support/UpdateSite.h"
#include "tests/support/WriteTrace.h"

#include <map>
#include <random>

namespace tests {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view Password = "Tr0ub4dor&3";
// What the player had before this play: every later state keeps it.
constexpr std::string_view OldSettings = R"({"VideoGuide": 1})";

// What the update server announces: the pack and a new server list.
constexpr std::string_view Announced = R"({{"patch_url": "{0}/patches", "patch_version": "1",
                                           "server_list_version": "1", "server_list_url": "{0}/servers.json"}})";

// The stand-in under the name that the list gives it.
std::string ServerList(std::string_view name, int port)
{
    return fmt::format(R"([{{"idx": "1", "sid": "1", "sname": "{}", "s_ip": "127.0.0.1", "s_port": "{}",
                             "open_status": "1", "is_hot": "0", "is_new": "1", "is_weihu": "0"}}])",
                       name, port);
}

// What a kill may catch half-done. The writes of a file's bytes vary in number with the timing of the
// threads, its creations, renames and removals do not.
enum class Group {
    Settings,
    Configuration,
    ServerList,
    DownloadData,
    DownloadRemoval,
    ContentData,
    ContentFiles,
    Moves,
    Count
};
constexpr std::string_view GroupNames[] = {"settings",         "configuration",      "server list",
                                           "downloaded bytes", "download's removal", "unpacked bytes",
                                           "unpacked files",   "moves into place"};

int GroupOf(const fs::path& relative, WriteKind kind)
{
    const std::string name = relative.generic_string();
    Group group = Group::ContentData;
    if (name.starts_with("patch_cache"))
        group = kind == WriteKind::Remove ? Group::DownloadRemoval : Group::DownloadData;
    else if (name.starts_with("settings.json"))
        group = Group::Settings;
    else if (name.starts_with("clientConfig.json"))
        group = Group::Configuration;
    else if (name.starts_with("server_list.json"))
        group = Group::ServerList;
    else if (kind == WriteKind::Rename && !name.starts_with("staging.unpacking"))
        group = Group::Moves;
    else if (kind != WriteKind::Data)
        group = Group::ContentFiles;
    return static_cast<int>(group);
}

// What the whole pack holds: the patched content, less the built-in resources.
std::map<fs::path, std::string> PackEntries()
{
    const fs::path content = BuildFolder() / "test-patch";
    std::map<fs::path, std::string> entries;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(content))
        if (const fs::path name = entry.path().lexically_relative(content);
            entry.is_regular_file() && name != AssetLibrary::BuiltInName)
            entries[name] = ReadFile(entry.path()).value();
    return entries;
}

class killing : public Journey {
protected:
    void SetUp() override
    {
        m_site.emplace(m_folder.Path(), m_folder.Path() / "no content");
        m_entries = PackEntries();
    }

    // The data folder as a returning player's, with the update switched on. The stand-in is made now, so that
    // the play and the check after it talk to the same one.
    void Fresh()
    {
        ForgetEverything();
        m_folder.Write("settings.json", OldSettings);
        m_folder.Write("server_list.json", ServerList("Old list", Server().Port()));
        m_site->SaveConfiguration();
        const std::string web = m_site->Web().HttpUrl();
        m_site->Write("servers.json", ServerList("New list", Server().Port()));
        m_site->Write("clientConfig.json", fmt::format(Announced, web));
    }

    // Updates, logs in, makes a role and changes settings in the lobby, then closes the game.
    void Play()
    {
        const auto frame = [this] { RunFrames(); };
        Start();
        Await(frame, "the download is offered", [] { return IsTextShown(UpdaterText("10004")); });
        Click(Locator().Named("msgbox/sure"));
        Await(frame, "the login screen", [] { return IsShown(In("LoginPanel").Named("serverName")); });
        ReachLobby("kim", Password);
        Click(In("HobbyPanel").Calling("OpenSettingClick"));
        SkipAdvertIfShown();
        const Locator settings = In("SettingPanel");
        WaitFor(settings.Named("bgm"));
        Click(settings.Showing("Medium"));
        for (int drag = 0; drag < 3; ++drag) {
            Drag(settings.Named("bgm"), Vec2(-60, 0));
            RunSeconds(1.1);
        }
        Click(settings.Calling("CloseClick"));
        Stop();
    }

    // A kill point that a play does not reach, since the bytes come in other portions this time, leaves the
    // play to finish.
    void Trace(std::optional<KillPoint> point)
    {
        const WriteTraceResult result =
            TraceWrites(m_folder.Path(), static_cast<int>(Group::Count), &GroupOf, point, [this] { Play(); });
        EXPECT_TRUE(result.killed || result.finished) << "the play ended early";
        m_writes = result.writes;
    }

    // A file's JSON; a failure names the file.
    static Json Loaded(const fs::path& file)
    {
        try {
            return Json::Parse(ReadFile(file).value_or(""));
        } catch (const DataError& error) {
            ADD_FAILURE() << file.filename() << " does not load: " << error.what();
            return {};
        }
    }

    // What the killed client left reads as a state it was in: files that load, and versions that claim only
    // what is there.
    void ExpectLoadable()
    {
        const fs::path data = m_folder.Path();
        const Json settings = Loaded(data / "settings.json");
        const Json* guide = settings.Find("VideoGuide");
        EXPECT_TRUE(guide && guide->IsNumber() && guide->AsNumber() == 1)
            << "the settings lost what they had";
        const Json configuration = Loaded(data / "clientConfig.json");
        const Json* update = configuration.Find("use_update");
        EXPECT_TRUE(update && update->IsString() && update->AsString() == "1")
            << "the configuration lost what it had";

        const Json servers = Loaded(data / "server_list.json");
        const Json* first = servers.IsArray() && !servers.AsArray().empty() ? &servers.AsArray()[0] : nullptr;
        const Json* name = first ? first->Find("sname") : nullptr;
        const std::string listed = name && name->IsString() ? name->AsString() : "";
        EXPECT_TRUE(listed == "Old list" || listed == "New list") << listed;
        if (m_site->Saved("server_list_version") == "1") {
            EXPECT_EQ(listed, "New list");
        }

        const std::string pack = m_site->Saved("pack_version");
        EXPECT_EQ(pack, m_site->Saved("patch_version"));
        if (pack != "1")
            return;
        for (const auto& [file, bytes] : m_entries)
            EXPECT_TRUE(ReadFile(data / file) == bytes) << file << " is not the pack's";
    }

    // The content as a start reads it: the pack's files all in place, or none of them.
    void ExpectWholeContent() const
    {
        const auto present = std::ranges::count_if(
            m_entries, [&](const auto& entry) { return fs::exists(m_folder.Path() / entry.first); });
        EXPECT_TRUE(present == 0 || present == std::ssize(m_entries))
            << present << " of the pack's " << m_entries.size() << " files are in place";
    }

    // The next start mends what is left and reaches a login screen on loadable content, whose account form
    // leads on; or, when not `whole`, it reads whole content.
    void ExpectRestart(bool whole)
    {
        const auto frame = [this] { RunFrames(); };
        Start();
        const Locator login = In("LoginPanel");
        Await(frame, "the login screen or the offer",
              [&] { return IsShown(login.Named("serverName")) || IsTextShown(UpdaterText("10004")); });
        ExpectWholeContent();
        if (!whole)
            return Stop();
        if (!IsShown(login.Named("serverName"))) {
            Click(Locator().Named("msgbox/sure"));
            Await(frame, "the login screen", [&] { return IsShown(login.Named("serverName")); });
        }
        EXPECT_TRUE(ConfigManager::Get<ServerListCfgLoader>()->GetConfig("1"));
        EXPECT_EQ(TextOf(login.Named("serverName")), "New list");
        EXPECT_EQ(Settings::GetInt("VideoGuide"), 1);
        const std::string remembered = Settings::GetString("username");
        EXPECT_TRUE(remembered.empty() || remembered == "kim") << remembered;
        m_site->ExpectPatchedContent(frame, &IsTextShown);
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(m_folder.Path()))
            EXPECT_NE(entry.path().extension(), ".unpacking") << entry.path();
        PanelManager::ClosePanel("UpdateProbePanel");
        LogIn("kim", Password);
        WaitUntil("the role or the lobby", [] { return InLobby() || IsShown(In("CreatRolePanel")); });
        Stop();
    }

    std::optional<UpdateSite> m_site;
    std::map<fs::path, std::string> m_entries;
    std::vector<int> m_writes;
};

// A player's game is killed at moments spread over what it writes: the settings, the saved configuration, the
// downloaded pack and the content unpacked from it. Each time the next start still comes to a usable login
// screen on whole content, with settings and configuration that load.
TEST_F(killing, anywhere)
{
    // A play to the end, to learn how many writes each group sees.
    Fresh();
    Trace(std::nullopt);
    ExpectLoadable();
    const std::vector<int> writes = m_writes;

    // Before each group's first and last write and seeded ones between; more of them with ./check --all,
    // which also kills before every move into place, since the content stays whole only when the next start
    // finishes what any one of them left. Those restarts end once the content is seen whole.
    const bool thorough = std::getenv("HIDESEEK_THOROUGH") != nullptr;
    const int between = thorough ? 12 : 1;
    std::mt19937 random(20261229);
    std::vector<std::pair<KillPoint, bool>> points;
    for (int group = 0; group < static_cast<int>(Group::Count); ++group) {
        const int count = writes[static_cast<std::size_t>(group)];
        ASSERT_GT(count, 0) << GroupNames[group];
        points.push_back({{group, 1}, true});
        for (int each = 0; each < between; ++each)
            points.push_back({{group, std::uniform_int_distribution(1, count)(random)}, true});
        points.push_back({{group, count}, true});
        if (thorough && group == static_cast<int>(Group::Moves))
            for (int at = 2; at < count; ++at)
                points.push_back({{group, at}, false});
    }
    for (const auto& [point, whole] : points) {
        SCOPED_TRACE(fmt::format("killed before write {} to the {}", point.at, GroupNames[point.group]));
        Fresh();
        Trace(point);
        ExpectLoadable();
        ExpectRestart(whole);
    }
}

} // namespace
} // namespace tests
