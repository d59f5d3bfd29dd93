#include "client/config/ConfigManager.h"
#include "client/config/ServerListCfg.h"
#include "client/ui/framework/PanelManager.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/host/Settings.h"
#include "tests/support/Journey.h"
#include "tests/support/UpdateSite.h"

#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <map>
#include <random>

namespace tests {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr std::string_view Password = "Tr0ub4dor&3";
// What the player had before this play: every later state keeps it.
constexpr std::string_view OldSettings = R"({"VideoGuide": 1})";

// The files that a kill may catch half-written, by what they hold.
enum class Group { Settings, Configuration, Download, Content, Other };
constexpr std::array Targets = {Group::Settings, Group::Configuration, Group::Download, Group::Content};
constexpr std::string_view GroupNames[] = {"settings", "configuration", "download", "content", "other"};

Group GroupOf(const fs::path& relative)
{
    const std::string name = relative.generic_string();
    if (name.starts_with("patch_cache"))
        return Group::Download;
    if (name.starts_with("settings.json"))
        return Group::Settings;
    if (name.starts_with("clientConfig.json"))
        return Group::Configuration;
    // The tests' own.
    if (name.starts_with("server_list.json") || name.starts_with("standin"))
        return Group::Other;
    return Group::Content;
}

// Counts, by group, what happens to the files below a folder: each write, creation, rename and removal.
class WriteWatch {
public:
    explicit WriteWatch(fs::path folder)
        : m_root(std::move(folder)), m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        if (m_fd < 0)
            throw std::system_error(errno, std::generic_category(), "inotify");
        Watch(m_root);
    }
    WriteWatch(const WriteWatch&) = delete;
    ~WriteWatch() { close(m_fd); }

    // Takes in what happened so far, waiting a moment for something.
    void Poll()
    {
        pollfd waiting{.fd = m_fd, .events = POLLIN};
        poll(&waiting, 1, 5);
        alignas(inotify_event) char buffer[64 * 1024];
        for (ssize_t length; (length = read(m_fd, buffer, sizeof buffer)) > 0;) {
            for (ssize_t at = 0; at < length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
                const auto folder = m_folders.find(event->wd);
                if (folder == m_folders.end() || event->len == 0)
                    continue;
                const fs::path path = folder->second / event->name;
                if ((event->mask & IN_ISDIR) && (event->mask & IN_CREATE))
                    Watch(path);
                else if (!(event->mask & IN_ISDIR))
                    ++m_counts[static_cast<std::size_t>(GroupOf(path.lexically_relative(m_root)))];
            }
        }
    }

    int Count(Group group) const { return m_counts[static_cast<std::size_t>(group)]; }

private:
    void Watch(const fs::path& folder)
    {
        const int watch = inotify_add_watch(m_fd, folder.c_str(),
                                            IN_MODIFY | IN_CREATE | IN_MOVED_TO | IN_DELETE | IN_CLOSE_WRITE);
        if (watch >= 0)
            m_folders[watch] = folder;
        // What was made inside before the watch began.
        std::error_code ignored;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder, ignored))
            if (entry.is_directory(ignored))
                Watch(entry.path());
    }

    fs::path m_root;
    int m_fd;
    std::map<int, fs::path> m_folders;
    std::array<int, std::size(GroupNames)> m_counts{};
};

// Where to kill: when the group has seen that many events.
struct KillPoint {
    Group group;
    int at;
};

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

    // The data folder as a new player's, with the update switched on.
    void Fresh()
    {
        ForgetEverything();
        m_folder.Write("settings.json", OldSettings);
        m_site->SaveConfiguration();
        // Made now, so that the play and the check after it talk to the same stand-in.
        Server();
    }

    // Updates, logs in, makes a role and changes settings in the lobby, then closes the game.
    void Play()
    {
        const auto frame = [this] { RunFrames(); };
        Start();
        Await(frame, "the download is offered", [] { return Contains("An update of"); });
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

    // Plays in a child process, which is killed at the point; without one it plays to the end. True when it
    // was killed.
    bool PlayKilled(std::optional<KillPoint> point, std::array<int, std::size(GroupNames)>* counts = nullptr)
    {
        WriteWatch watch(m_folder.Path());
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child == 0) {
            int status = 0;
            try {
                Play();
            } catch (const std::exception& error) {
                fmt::print(stderr, "the play ended early: {}\n", error.what());
                status = 1;
            }
            std::fflush(nullptr);
            std::_Exit(status);
        }
        if (child < 0)
            throw std::system_error(errno, std::generic_category(), "fork");
        const auto until = std::chrono::steady_clock::now() + 60s;
        int status = 0;
        bool killed = false;
        while (waitpid(child, &status, WNOHANG) != child) {
            watch.Poll();
            if (std::chrono::steady_clock::now() > until) {
                ADD_FAILURE() << "the play took too long";
                point.reset();
                killed = true;
            }
            if (killed || (point && watch.Count(point->group) >= point->at)) {
                kill(child, SIGKILL);
                waitpid(child, &status, 0);
                killed = true;
                break;
            }
        }
        watch.Poll();
        if (counts)
            for (std::size_t group = 0; group < counts->size(); ++group)
                (*counts)[group] = watch.Count(static_cast<Group>(group));
        if (!killed) {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the play ended with " << status;
        }
        return killed;
    }

    // What the killed client left reads as a state it was in: files that parse, and a version that claims
    // only what is installed.
    void ExpectLoadable()
    {
        const fs::path data = m_folder.Path();
        const Json settings = Json::Parse(ReadFile(data / "settings.json").value_or(""));
        EXPECT_EQ(settings.At("VideoGuide").AsNumber(), 1);
        const Json saved = Json::Parse(ReadFile(data / "clientConfig.json").value_or(""));
        EXPECT_EQ(saved.At("use_update").AsString(), "1");
        const std::string pack = m_site->Saved("pack_version");
        EXPECT_EQ(pack, m_site->Saved("patch_version"));
        if (pack != "1")
            return;
        for (const auto& [name, bytes] : m_entries)
            EXPECT_TRUE(ReadFile(data / name) == bytes) << name << " is not the pack's";
    }

    // The next start mends what is left and reaches a login screen on loadable content, whose account form
    // leads on.
    void ExpectRestart()
    {
        const auto frame = [this] { RunFrames(); };
        Start();
        const Locator login = In("LoginPanel");
        Await(frame, "the login screen or the offer",
              [&] { return IsShown(login.Named("serverName")) || Contains("An update of"); });
        if (!IsShown(login.Named("serverName"))) {
            Click(Locator().Named("msgbox/sure"));
            Await(frame, "the login screen", [&] { return IsShown(login.Named("serverName")); });
        }
        EXPECT_TRUE(ConfigManager::Get<ServerListCfgLoader>()->GetConfig("1"));
        const std::string remembered = Settings::GetString("username");
        EXPECT_TRUE(remembered.empty() || remembered == "kim") << remembered;
        EXPECT_EQ(m_log.Count("is damaged"), 0);
        PanelManager::OpenPanel("UpdateProbePanel", UILAYER::HIGH, "probe");
        Await(frame, "the patched panel shows", [] { return Contains("Patched content"); });
        EXPECT_EQ(m_site->Saved("pack_version"), "1");
        EXPECT_EQ(m_site->Saved("patch_version"), "1");
        EXPECT_FALSE(fs::exists(m_folder.Path() / "patch_cache"));
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(m_folder.Path()))
            EXPECT_NE(entry.path().extension(), ".unpacking") << entry.path();
        PanelManager::ClosePanel("UpdateProbePanel");
        LogIn("kim", Password);
        WaitUntil("the role or the lobby", [] { return InLobby() || IsShown(In("CreatRolePanel")); });
        Stop();
    }

    static bool Contains(const std::string& text)
    {
        return std::ranges::any_of(Texts(),
                                   [&](const std::string& each) { return each.find(text) != each.npos; });
    }

    std::optional<UpdateSite> m_site;
    std::map<fs::path, std::string> m_entries;
};

// A player's game is killed at moments spread over what it writes: the settings, the saved configuration, the
// downloaded pack and the content unpacked from it. Each time the next start still comes to a usable login
// screen on whole content, with settings and configuration that load.
TEST_F(killing, anywhere)
{
    // A play to the end, to learn how many events each group sees.
    Fresh();
    std::array<int, std::size(GroupNames)> counts{};
    ASSERT_FALSE(PlayKilled(std::nullopt, &counts));
    ExpectLoadable();

    // Each group at its first and last event and at seeded moments between; more of them with ./check --all.
    const int between = std::getenv("HIDESEEK_THOROUGH") ? 8 : 1;
    std::mt19937 random(20261229);
    std::vector<KillPoint> points;
    for (const Group group : Targets) {
        const int events = counts[static_cast<std::size_t>(group)];
        ASSERT_GT(events, 0) << GroupNames[static_cast<std::size_t>(group)];
        points.push_back({group, 1});
        for (int each = 0; each < between; ++each)
            points.push_back({group, std::uniform_int_distribution(1, events)(random)});
        points.push_back({group, events});
    }
    for (const KillPoint& point : points) {
        SCOPED_TRACE(fmt::format("killed at event {} of the {}", point.at,
                                 GroupNames[static_cast<std::size_t>(point.group)]));
        Fresh();
        PlayKilled(point);
        ExpectLoadable();
        ExpectRestart();
    }
}

} // namespace
} // namespace tests
