/*
 * Drives the static HttpRequestManager against local servers to check fetching, resuming, failing
 * and clearing. Fetch is the common path: it clears the manager, enqueues one file, starts it and
 * polls until it is done or in error. WebServer serves the files of a folder, while ScriptedServer
 * sends whatever bytes a test needs. The cache folder outlives a Fetch, so a partial file left
 * there is what the next call carries on from. Limits and authorities are static settings that the
 * fixture sets and resets.
 */
#include "client/update/HttpRequestManager.h"

#include "client/update/HttpSettings.h"
#include "engine/base/Files.h"
#include "tests/support/ClientTest.h"
#include "tests/support/TestFolder.h"
#include "tests/support/WebServers.h"

#include <poll.h>
#include <sys/socket.h>

#include <chrono>

namespace tests {
namespace {

using namespace std::chrono_literals;

// A thousand different blocks of five bytes, 0000 to 0999 each with a space, make exactly 5000
// bytes, so bytes written at a wrong offset show in a comparison.
const std::string Pack = [] {
    std::string bytes;
    for (int i = 0; bytes.size() < 5000; ++i)
        bytes += fmt::format("{:04} ", i);
    return bytes;
}();

std::string Declared(std::size_t size)
{
    return std::to_string(size);
}

// Holds the connection until the client gives up.
void Stall(int socket, std::string_view head)
{
    ScriptedServer::Send(socket, head);
    pollfd waiting{.fd = socket, .events = POLLIN};
    // A closed connection also makes the socket readable, so this returns when the client hangs
    // up, or after 10 s at the latest.
    poll(&waiting, 1, 10000);
}

class HttpRequestManagerTest : public ClientTest {
protected:
    HttpRequestManagerTest()
    {
        std::filesystem::create_directories(m_site.Path() / "norange");
        m_site.Write("p.zip", Pack);
        m_site.Write("norange/p.zip", Pack);
        HttpSettings::stallTimeout = 1s;
        HttpSettings::authorities = WebServer::Authority();
    }
    ~HttpRequestManagerTest() override
    {
        // Comes first, so that no request is still running when the settings change and the server
        // and folders are destroyed.
        HttpRequestManager::Clear();
        HttpSettings::stallTimeout = 20s;
        HttpSettings::authorities.clear();
    }

    // Fetches one file and gives the error, "" when it completed.
    std::string Fetch(const std::string& url, std::string size = Declared(Pack.size()),
                      std::string name = "p.zip")
    {
        HttpRequestManager::Clear();
        HttpRequestManager::EnqueueRequest({.name = std::move(name), .size = std::move(size)}, url, Cache());
        // Read between enqueue and start, this is what the manager found on disk before a byte
        // arrived.
        m_present = HttpRequestManager::loadedSize();
        HttpRequestManager::StartRequest();
        const auto until = std::chrono::steady_clock::now() + 30s;
        while (!HttpRequestManager::isDone() && !HttpRequestManager::isError()) {
            if (std::chrono::steady_clock::now() > until)
                return "timed out";
            std::this_thread::sleep_for(5ms);
        }
        if (!HttpRequestManager::isError())
            return "";
        m_log.TakeErrors(HttpRequestManager::errorMessage());
        return HttpRequestManager::errorMessage();
    }

    std::filesystem::path Cache() const { return m_cache.Path() / "cache"; }
    std::string Cached() const { return ReadFile(Cache() / "p.zip").value_or(""); }

    std::int64_t m_present = 0;
    TestFolder m_site, m_cache;
    WebServer m_web{m_site.Path()};
};

TEST_F(HttpRequestManagerTest, FetchesOverHttpAndHttps)
{
    for (const std::string& url : {m_web.HttpUrl(), m_web.HttpsUrl()}) {
        std::filesystem::remove_all(Cache());
        EXPECT_EQ(Fetch(url), "") << url;
        EXPECT_EQ(Cached(), Pack) << url;
        EXPECT_EQ(HttpRequestManager::loadedSize(), static_cast<std::int64_t>(Pack.size()));
    }
}

// Each starts from what the cache holds, and ends with the whole file whatever the server does with the
// range.
TEST_F(HttpRequestManagerTest, ContinuesFromTheBytesOnDisk)
{
    struct Case {
        const char* name;
        std::string cached;
        std::string folder;
        int requests;
    };
    // Length alone decides whether to fetch: 5000 bytes of x count as whole and cost no request,
    // 1234 bytes are continued, and 5004 are too many and start again.
    const Case cases[] = {
        {"resumes by range", Pack.substr(0, 1234), "", 1},
        {"a server ignoring the range restarts the file", Pack.substr(0, 1234), "/norange", 1},
        {"too long a file restarts", Pack + "tail", "", 1},
        {"wrong bytes of the right length stay", std::string(Pack.size(), 'x'), "", 0},
        {"a whole file is not fetched", Pack, "", 0},
    };
    for (const Case& test : cases) {
        WriteFileAtomically(Cache() / "p.zip", test.cached, Durability::Cached);
        const int before = m_web.Requests("p.zip");
        EXPECT_EQ(Fetch(m_web.HttpUrl() + test.folder), "") << test.name;
        EXPECT_EQ(Cached(), test.requests ? Pack : test.cached) << test.name;
        EXPECT_EQ(m_web.Requests("p.zip") - before, test.requests) << test.name;
        if (test.cached.size() < Pack.size()) {
            EXPECT_EQ(m_present, static_cast<std::int64_t>(test.cached.size())) << test.name;
        }
    }
    // These are the resumed file and the one that was too long; under /norange the whole file is
    // sent, and the last two cases ask for nothing.
    EXPECT_EQ(m_web.Requests("\" 206 "), 2);
}

// A part that does not begin where the cached bytes end would scramble the file: it is refused and the cached
// bytes are kept.
TEST_F(HttpRequestManagerTest, APartFromTheWrongPlaceIsRefused)
{
    const std::string cached = Pack.substr(0, 1234);
    const auto partFrom = [&](std::string range) {
        // The text is moved into the inner lambda because the server calls it after partFrom has
        // returned.
        return [range = std::move(range)](int socket, const std::string&) {
            ScriptedServer::Send(socket,
                                 fmt::format("HTTP/1.1 206 Partial Content\r\n{}Content-Length: {}\r\n"
                                             "Connection: close\r\n\r\n{}",
                                             range, Pack.size(), Pack));
        };
    };
    // Both servers send all 5000 bytes as a 206. One says that they begin at 0 while 1234 was
    // asked for; the other gives no Content-Range, so the start is unknown and is refused as well.
    ScriptedServer fromTheStart(partFrom(fmt::format("Content-Range: bytes 0-4999/{}\r\n", Pack.size())));
    ScriptedServer unsaid(partFrom(""));
    for (const ScriptedServer* server : {&fromTheStart, &unsaid}) {
        WriteFileAtomically(Cache() / "p.zip", cached, Durability::Cached);
        EXPECT_THAT(Fetch(server->Url()), testing::HasSubstr("where 1234 was asked for"));
        EXPECT_EQ(Cached(), cached);
    }
    EXPECT_EQ(Fetch(m_web.HttpUrl()), "");
    EXPECT_EQ(Cached(), Pack);
}

// What goes wrong ends in an error; a mended server then finishes the file from what was kept.
TEST_F(HttpRequestManagerTest, BadAnswersFailAndAMendedServerRecovers)
{
    const std::string head =
        fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\nConnection: close\r\n\r\n", Pack.size());
    ScriptedServer shortBody(
        [&](int socket, const std::string&) { ScriptedServer::Send(socket, head + Pack.substr(0, 2000)); });
    // Sends 100 bytes and then goes silent with the connection open, so the stall limit of 1 s has
    // to end it.
    ScriptedServer stall([&](int socket, const std::string&) { Stall(socket, head + Pack.substr(0, 100)); });
    ScriptedServer garbage(
        [&](int socket, const std::string&) { ScriptedServer::Send(socket, "garbage\r\n\r\n"); });
    ScriptedServer redirect([&](int socket, const std::string&) {
        ScriptedServer::Send(socket, "HTTP/1.1 302 Found\r\nLocation: http://127.0.0.1:9/p.zip\r\n"
                                     "Content-Length: 0\r\nConnection: close\r\n\r\n");
    });
    struct Case {
        const char* name;
        std::string url;
        std::string size;
        std::string error;
    };
    // The declared size is held against what arrives: with 5010 the 5000 bytes served are too few,
    // with 4990 too many. The redirect is reported with its target as an error.
    const Case cases[] = {
        {"a missing pack", m_web.HttpUrl() + "/none", Declared(Pack.size()), "404"},
        {"a body shorter than declared", m_web.HttpUrl(), Declared(Pack.size() + 10),
         "ended after 5000 of 5010"},
        {"a body longer than declared", m_web.HttpUrl(), Declared(Pack.size() - 10),
         "longer than the 4990 bytes"},
        {"a connection that ends early", shortBody.Url(), Declared(Pack.size()), "ResponseCallback"},
        {"a stall", stall.Url(), Declared(Pack.size()), "ResponseCallback"},
        {"an answer that is not HTTP", garbage.Url(), Declared(Pack.size()), "ResponseCallback"},
        {"a redirect", redirect.Url(), Declared(Pack.size()),
         "the server redirected to http://127.0.0.1:9/p.zip"},
    };
    for (const Case& test : cases) {
        // The failing fetch begins without a file; the second Fetch below starts from whatever it
        // left behind.
        std::filesystem::remove_all(Cache());
        const auto started = std::chrono::steady_clock::now();
        EXPECT_THAT(Fetch(test.url, test.size), testing::HasSubstr(test.error)) << test.name;
        // Stall holds on for 10 s, so staying under that shows that the client gave up by itself.
        EXPECT_LT(std::chrono::steady_clock::now() - started, 10s) << test.name;
        EXPECT_FALSE(HttpRequestManager::isDone()) << test.name;
        EXPECT_EQ(Fetch(m_web.HttpUrl()), "") << test.name;
        EXPECT_EQ(Cached(), Pack) << test.name;
    }
}

TEST_F(HttpRequestManagerTest, RefusesWhatItCannotTrustOrWrite)
{
    // Without an authority the client has nothing to verify the test server's certificate against,
    // so HTTPS must fail.
    HttpSettings::authorities.clear();
    EXPECT_THAT(Fetch(m_web.HttpsUrl()), testing::HasSubstr("certificate"));
    HttpSettings::authorities = WebServer::Authority();

    std::filesystem::remove_all(Cache());
    std::filesystem::create_directories(Cache());
    // Every write to /dev/full fails for lack of space, which gives a full disk without filling
    // one. Removing the link afterwards leaves the device alone.
    std::filesystem::create_symlink("/dev/full", Cache() / "p.zip");
    EXPECT_THAT(Fetch(m_web.HttpUrl()), testing::HasSubstr("No space left"));
    std::filesystem::remove(Cache() / "p.zip");

    for (const char* name : {"../p.zip", "/tmp/p.zip", "a/p.zip", ".."}) {
        EXPECT_THAT(Fetch(m_web.HttpUrl(), Declared(Pack.size()), name),
                    testing::HasSubstr("not a plain file name"));
        // From the cache folder, ../p.zip would end up here.
        EXPECT_FALSE(std::filesystem::exists(m_cache.Path() / "p.zip"));
    }
}

TEST_F(HttpRequestManagerTest, AnEmptyQueueIsDoneAndAClearStopsQuietly)
{
    HttpRequestManager::StartRequest();
    EXPECT_TRUE(HttpRequestManager::isDone());

    // Far above the 5 s allowed below, so a quick end has to come from Clear and not from the
    // stall limit.
    HttpSettings::stallTimeout = 20s;
    // Set in the server's callback while the test's own thread polls it, hence atomic.
    std::atomic<bool> asked = false;
    ScriptedServer stall([&](int socket, const std::string&) {
        asked = true;
        Stall(socket, "HTTP/1.1 200 OK\r\nContent-Length: 5000\r\n\r\nabc");
    });
    HttpRequestManager::EnqueueRequest({.name = "p.zip", .size = "5000"}, stall.Url(), Cache());
    HttpRequestManager::StartRequest();
    // Clear has to meet a transfer that is under way, so wait until the server has the request.
    while (!asked)
        std::this_thread::sleep_for(5ms);
    const auto started = std::chrono::steady_clock::now();
    HttpRequestManager::Clear();
    EXPECT_LT(std::chrono::steady_clock::now() - started, 5s);
    EXPECT_FALSE(HttpRequestManager::isError());
    EXPECT_EQ(HttpRequestManager::totalSize(), 0);
}

} // namespace
} // namespace tests
