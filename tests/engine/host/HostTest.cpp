/*
 * Checks where the engine meets the machine: web requests, stored settings, device folders and
 * language, and key input. Requests go to a small server on loopback, while a component's routine
 * waits for them and the test runs frames. The settings tests restart the engine over the same
 * folder, so what they read afterwards has to come from disk. The folder and language tests pass
 * in their own values and need no engine.
 */
#include "engine/base/Files.h"
#include "engine/host/Device.h"
#include "engine/host/Input.h"
#include "engine/host/Settings.h"
#include "engine/host/WebRequest.h"
#include "engine/scene/Object.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TestServer.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tests {
namespace {

using HostTest = EngineTest;

// Listens on loopback. With an answer it gives that to every connection, whatever was asked; without one
// it leaves the connections waiting.
class CannedServer {
public:
    explicit CannedServer(std::optional<std::string> answer = std::nullopt)
        : m_listener(socket(AF_INET, SOCK_STREAM, 0))
    {
        // The port is left at zero, so the system picks a free one and getsockname reads it back.
        // Runs side by side do not compete for a fixed port.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        // The calls stop at the first that fails, so errno belongs to that one.
        if (bind(m_listener, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
            listen(m_listener, 4) != 0 ||
            getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            throw std::system_error(errno, std::generic_category(), "loopback");
        m_port = ntohs(address.sin_port);
        // The thread starts last, when the listener and port are set, and owns a copy of the
        // answer that outlives the constructor's argument. Without a thread the system still
        // completes connections from the backlog, but nobody reads or replies.
        if (answer)
            m_thread = std::jthread([this, answer = *answer] { Answer(answer); });
    }

    ~CannedServer()
    {
        // Shutting the listener down wakes a thread blocked in accept, which then fails and ends
        // the loop. Closing it alone may leave the thread blocked, and the join that follows this
        // body would hang.
        shutdown(m_listener, SHUT_RDWR);
        close(m_listener);
    }

    std::string Url() const { return fmt::format("http://127.0.0.1:{}/file", m_port); }

private:
    void Answer(const std::string& answer) const
    {
        // The connection is closed in the loop's step, after its answer is sent. A failed accept
        // ends the loop.
        for (int connection; (connection = accept(m_listener, nullptr, nullptr)) >= 0; close(connection)) {
            std::string asked;
            std::array<char, 512> bytes{};
            // The request may arrive in pieces, so they are gathered until the blank line that
            // ends its header. Closing with unread bytes could reset the connection and lose the
            // answer.
            while (asked.find("\r\n\r\n") == asked.npos) {
                const ssize_t got = recv(connection, bytes.data(), bytes.size(), 0);
                // Zero means the client has closed and a negative count is an error. This leaves
                // only the reading loop; the answer is still sent.
                if (got <= 0)
                    break;
                asked.append(bytes.data(), static_cast<std::size_t>(got));
            }
            // With this flag a client that has gone causes an error here instead of a signal that
            // would end the test process.
            send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
        }
    }

    int m_listener;
    int m_port = 0;
    // Declared last, so it is destroyed and joined before the members its function reads.
    std::jthread m_thread;
};

struct Fetcher : Component {
    // The address is taken by value because the routine outlives the call that starts it. The
    // request is kept in a member so that the test can read it after the routine has ended.
    Routine Fetch(std::string url)
    {
        request = WebRequest::Get(std::move(url));
        co_await request;
        fetched = true;
    }

    std::shared_ptr<WebRequest> request;
    bool fetched = false;
};

TEST_F(HostTest, ARoutineWaitsForAWebRequest)
{
    struct Case {
        std::optional<std::string> answer;
        int status;
        std::string body;
    };
    // A 404 keeps its status but gives no body. The third answer promises 9 bytes and sends 3, so
    // it fails although its status is 200. The last case asks for a file address, which gets no
    // status at all.
    const Case cases[] = {
        {"HTTP/1.1 200 OK\r\nContent-Length: 5\r\nConnection: close\r\n\r\nhello", 200, "hello"},
        {"HTTP/1.1 404 Not Found\r\nContent-Length: 4\r\nConnection: close\r\n\r\nnope", 404, ""},
        {"HTTP/1.1 200 OK\r\nContent-Length: 9\r\nConnection: close\r\n\r\ncut", 200, ""},
        {std::nullopt, 0, ""},
    };
    for (const auto& [answer, status, body] : cases) {
        CannedServer server(answer.value_or("not HTTP\r\n\r\n"));
        Fetcher& fetcher = Object::Create("fetcher").AddComponent<Fetcher>();
        fetcher.StartRoutine(fetcher.Fetch(answer ? server.Url() : "file:///etc/hostname"));
        // Starting the routine runs it up to the wait and no further; the frames below carry it
        // on.
        EXPECT_FALSE(fetcher.fetched);
        WaitUntil([&] {
            RunFrames();
            return fetcher.fetched;
        });
        const WebRequest& request = *fetcher.request;
        EXPECT_EQ(request.Status(), status) << request.Error();
        EXPECT_EQ(request.Body(), body);
        // The body is empty in exactly the cases that fail, so it also tells whether success is
        // expected.
        EXPECT_EQ(request.Succeeded(), !body.empty()) << request.Error();
        fetcher.Owner().Destroy();
    }
}

TEST(WebRequest, IsAbandonedWhenNobodyWaitsForItAnyMore)
{
    // Has no answer, so a request to it stays open until it is given up.
    const CannedServer silent;
    const auto started = std::chrono::steady_clock::now();
    auto request = WebRequest::Get(silent.Url());
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(request->IsDone());
    // This drops the last pointer. If letting go waited for a reply, the limit below would be
    // passed.
    request = nullptr;
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
}

TEST_F(HostTest, SettingsAreTypedOutlastTheRunAndSurviveADamagedFile)
{
    Settings::SetFloat("volume", 1);
    Settings::SetString("name", "Kim");
    const std::string id = Device::Id();
    // Destroys the running engine before building the next over the same folder, so the values
    // have been written and read again.
    m_engine.emplace(TestOptions(m_folder.Path()), m_clock);
    EXPECT_EQ(Settings::GetFloat("volume"), 1);
    // Stored as a float, the volume is not converted for an integer read; the fallback of 7 comes
    // back.
    EXPECT_EQ(Settings::GetInt("volume", 7), 7);
    EXPECT_EQ(Settings::GetString("name"), "Kim");
    EXPECT_EQ(Device::Id(), id);

    // The old engine is still running here and ends in the next line, so the test relies on it not
    // writing its unchanged settings over the cut-off text.
    m_folder.Write("settings.json", R"({"name": "K)");
    m_engine.emplace(TestOptions(m_folder.Path()), m_clock);
    EXPECT_FALSE(Settings::Has("name"));
    EXPECT_EQ(m_log.Count("is damaged"), 1);
}

TEST_F(HostTest, AKeyTappedWithinOneFrameGoesDownAndUp)
{
    // Both events wait for the same frame. By its end the key is up again, so the press is visible
    // only because going down and up are recorded apart from the held state.
    Input::Get().Push(InputEvents::Keyboard{Key::W, true});
    Input::Get().Push(InputEvents::Keyboard{Key::W, false});
    RunFrames();
    EXPECT_TRUE(Input::WentDown(Key::W) && Input::WentUp(Key::W) && !Input::IsHeld(Key::W));
    RunFrames();
    EXPECT_FALSE(Input::WentDown(Key::W));
}

TEST(Device, TheLanguageComesFromTheLocale)
{
    using enum SystemLanguage;
    // The region chooses between the two Chinese scripts, and without one the plain language is
    // given. What follows a dot or an at sign is ignored. Languages outside the list, "C" and an
    // empty locale give Other.
    const std::pair<const char*, SystemLanguage> cases[] = {{"zh_CN.UTF-8", ChineseSimplified},
                                                            {"zh_TW", ChineseTraditional},
                                                            {"zh", Chinese},
                                                            {"de_DE@euro", German},
                                                            {"ko_KR", Other},
                                                            {"C", Other},
                                                            {"", Other}};
    for (const auto& [locale, language] : cases)
        EXPECT_EQ(LanguageOfLocale(locale), language) << locale;
}

// Settings, downloads and the log each in the desktop's folder for them, unless one folder is asked for.
TEST(Device, KeepsItsFilesInTheDesktopsFolders)
{
    const struct {
        const char* name;
        std::map<std::string, std::string> variables;
        std::array<const char*, 3> settingsDataLog;
    } cases[] = {
        {"the defaults",
         {{"HOME", "/home/kim"}},
         {"/home/kim/.config/hs", "/home/kim/.local/share/hs", "/home/kim/.local/state/hs"}},
        {"the variables",
         {{"HOME", "/home/kim"},
          {"XDG_CONFIG_HOME", "/c"},
          {"XDG_DATA_HOME", "/d"},
          {"XDG_STATE_HOME", "/s"}},
         {"/c/hs", "/d/hs", "/s/hs"}},
        {"variables that are not absolute, which do not count",
         {{"HOME", "/home/kim"}, {"XDG_CONFIG_HOME", "c"}, {"XDG_DATA_HOME", "./d"}, {"XDG_STATE_HOME", ""}},
         {"/home/kim/.config/hs", "/home/kim/.local/share/hs", "/home/kim/.local/state/hs"}},
    };
    for (const auto& [name, variables, settingsDataLog] : cases) {
        SCOPED_TRACE(name);
        // The variables are looked up through a function, so the test leaves the process's
        // environment alone. A missing variable reads as empty.
        DeviceInfo device = DeviceInfo::Detect("hs", [&](const char* variable) {
            const auto found = variables.find(variable);
            return found == variables.end() ? std::string() : found->second;
        });
        EXPECT_EQ(device.SettingsFolder(), settingsDataLog[0]);
        EXPECT_EQ(device.dataFolder, settingsDataLog[1]);
        EXPECT_EQ(device.LogFolder(), settingsDataLog[2]);
        device.KeepAllIn("/portable");
        EXPECT_EQ(device.SettingsFolder(), "/portable");
        EXPECT_EQ(device.dataFolder, "/portable");
        EXPECT_EQ(device.LogFolder(), "/portable");
    }
    // With nothing but the data folder set, settings and log fall back to it.
    DeviceInfo inTests{.dataFolder = "/t"};
    EXPECT_EQ(inTests.SettingsFolder(), "/t");
    EXPECT_EQ(inTests.LogFolder(), "/t");
}

// Earlier versions kept the settings with the downloads; they move at the first start, and only then.
TEST_F(HostTest, OldSettingsMoveToTheSettingsFolderOnce)
{
    EngineOptions options = TestOptions(m_folder.Path() / "data");
    options.device.settingsFolder = m_folder.Path() / "config";
    m_folder.Write("data/settings.json", R"({"name": "Kim"})");
    m_engine.emplace(options, m_clock);
    EXPECT_EQ(Settings::GetString("name"), "Kim");
    EXPECT_FALSE(std::filesystem::exists(m_folder.Path() / "data/settings.json"));
    Settings::SetString("name", "Lee");
    // The engine is ended before the file is read, so the new name must be on disk by then.
    m_engine.reset();
    EXPECT_THAT(ReadFile(m_folder.Path() / "config/settings.json").value(), testing::HasSubstr("Lee"));

    // An older version run since writes there again; what the settings folder holds stays.
    m_folder.Write("data/settings.json", R"({"name": "Kim"})");
    // Now both folders hold settings, and the name from the settings folder wins over the older
    // one.
    m_engine.emplace(options, m_clock);
    EXPECT_EQ(Settings::GetString("name"), "Lee");

    // One folder for everything has nothing to move.
    options.device.KeepAllIn(m_folder.Path() / "data");
    m_engine.emplace(options, m_clock);
    EXPECT_EQ(Settings::GetString("name"), "Kim");
}

} // namespace
} // namespace tests
