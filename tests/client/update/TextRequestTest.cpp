/*
 * Checks that FetchText gives the whole body or a reason, and that it ends in time. Three scripted
 * servers answer with a proper text, a redirect and a trickle of bytes. The limits are static
 * settings, so the test shortens them first and puts them back at the end.
 */
#include "client/update/CurlHandle.h"
#include "client/update/HttpSettings.h"
#include "tests/support/ClientTest.h"
#include "tests/support/WebServers.h"

#include <sys/socket.h>

#include <chrono>
#include <thread>

namespace tests {
namespace {

using namespace std::chrono_literals;

// A configuration comes whole within its deadline or fails with the reason, whatever the server does.
TEST(FetchText, GivesTheTextOrSaysWhyNot)
{
    HttpSettings::stallTimeout = 1s;
    // The trickle keeps clear of the 1 s stall limit, so this limit on the whole request is the
    // one that ends it.
    HttpSettings::textTimeout = 2s;
    const std::string body = R"({"patch_version": "3"})";
    ScriptedServer plain([&](int socket, const std::string&) {
        ScriptedServer::Send(
            socket, fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\n\r\n{}", body.size(), body));
    });
    ScriptedServer redirect([](int socket, const std::string&) {
        ScriptedServer::Send(socket,
                             "HTTP/1.1 301 Moved Permanently\r\nLocation: http://127.0.0.1:9/c.json\r\n"
                             "Content-Length: 5\r\n\r\nmoved");
    });
    // Four bytes a second keeps clear of the stall limit, for ever.
    ScriptedServer trickle([&](int socket, const std::string&) {
        ScriptedServer::Send(socket, "HTTP/1.1 200 OK\r\nContent-Length: 400\r\n\r\n");
        // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a SIGPIPE
        // that would end the process, and the loop then stops. Left alone it would send 40 of the
        // 400 bytes in 10 s.
        for (int i = 0; i < 20 && send(socket, "{ ", 2, MSG_NOSIGNAL) == 2; ++i)
            std::this_thread::sleep_for(500ms);
    });
    struct Case {
        const char* name;
        std::string url;
        std::string text;
        std::string error;
    };
    const Case cases[] = {
        {"a text", plain.Url() + "/c.json", body, ""},
        {"a redirect", redirect.Url() + "/c.json", "", "the server redirected to http://127.0.0.1:9/c.json"},
        {"a trickle", trickle.Url() + "/c.json", "", "Timeout"},
    };
    for (const Case& test : cases) {
        const auto started = std::chrono::steady_clock::now();
        const HttpText result = FetchText(test.url);
        EXPECT_EQ(result.text, test.text) << test.name;
        EXPECT_THAT(result.error, testing::HasSubstr(test.error)) << test.name;
        // An empty expected error is found in any text, so the check above proves nothing for a
        // success; this one does.
        EXPECT_EQ(result.error.empty(), test.error.empty()) << test.name;
        EXPECT_LT(std::chrono::steady_clock::now() - started, 5s) << test.name;
    }
    HttpSettings::stallTimeout = 20s;
    HttpSettings::textTimeout = 60s;
}

} // namespace
} // namespace tests
