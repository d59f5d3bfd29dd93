#pragma once

#include "standin/Server.h"
#include "tests/support/ScriptedClient.h"

#include <functional>
#include <list>
#include <optional>
#include <string>
#include <vector>

namespace client {
class GameSocket;
}

namespace tests {

// For what another thread or process is to bring about. Throws after twenty seconds of real time.
void WaitUntil(const std::function<bool()>& condition);

// The stand-in inside the test, on its thread and its clock, reached over real TCP. Call Settle before every
// frame, and each frame sees the same messages in every run.
class TestServer {
public:
    // Fills in the test content, cheap hashes and the observer.
    explicit TestServer(const engine::Clock& clock, standin::ServerOptions options = {});

    standin::Server& operator*() { return m_server.value(); }
    standin::Server* operator->() { return &**this; }
    int Port() const { return m_options.port; }
    // Throws when there is no such role or bot.
    standin::Player& PlayerNamed(std::string_view name);

    // Polls until nothing is in flight: the server has handled all that was sent to it, scripted clients have
    // handled its answers, and the real client has them queued on its bus for its next frame.
    void Settle();
    // Connects a scripted client and settles, which takes it all the way into its first scene.
    ScriptedClient& Join(const std::string& account, std::string_view password = "secret");

    // Closes the port and every connection. Start makes a new server on the same port.
    void Stop() { m_server.reset(); }
    void Start();

    // What the real client has sent, or with an account what that one's client has: unescaped frames, and the
    // custom messages of one id, with the id as element 0.
    std::vector<std::string> Frames(std::string_view account = {}) const;
    std::vector<CustomParam> Sent(CLIENT_CUSTOM_MESSAGE_ENUM id, std::string_view account = {}) const;
    int CountSent(Opcodes opcode, std::string_view account = {}) const;
    void ForgetSent() { m_frames.clear(); }

private:
    struct Frame {
        std::string account;
        bool scripted;
        std::string bytes;
    };

    const GameSocket* ClientSocket() const;
    void Exchange();
    bool IsQuiet();
    const standin::Connection* ServerEnd(int clientPort);

    const engine::Clock& m_clock;
    standin::ServerOptions m_options;
    std::vector<Frame> m_frames;
    std::list<ScriptedClient> m_clients;
    std::optional<standin::Server> m_server;
};

} // namespace tests
