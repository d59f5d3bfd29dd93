#include "tests/support/TestServer.h"

#include "client/core/GameEventManager.h"
#include "client/net/GameSocket.h"
#include "client/net/NetworkManager.h"
#include "standin/Gate.h"
#include "tests/support/EngineTest.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace tests {

void WaitUntil(const std::function<bool()>& condition)
{
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + 20s;
    while (!condition()) {
        if (steady_clock::now() > deadline)
            throw std::runtime_error("waited in vain");
        // The short sleep gives the processor to the thread that is to make the condition true.
        std::this_thread::sleep_for(20us);
    }
}

TestServer::TestServer(const Clock& clock, standin::ServerOptions options)
    : m_clock(clock), m_options(std::move(options))
{
    m_options.contentFolder = TestOptions({}).device.contentFolder;
    m_options.cheapHashes = true;
    m_options.observer = [this](const standin::Peer& peer, std::string_view frame) {
        // A frame belongs to a scripted client when the server's remote port is that client's
        // local port. The account alone would not tell, as the real client may use any account.
        const bool scripted = std::ranges::any_of(m_clients, [&](const ScriptedClient& each) {
            return each.GetConnection().LocalPort() == peer.connection->RemotePort();
        });
        m_frames.push_back({peer.account, scripted, std::string(frame)});
    };
    Start();
}

void TestServer::Start()
{
    // The port is written back into the options, so a Start after Stop asks for the one that
    // clients already know.
    m_options.port = m_server.emplace(m_options, m_clock).GetGate().Port();
}

standin::Player& TestServer::PlayerNamed(std::string_view name)
{
    if (standin::Player* player = (*this)->FindPlayer(name))
        return *player;
    throw std::out_of_range(fmt::format("the stand-in has no player {}", name));
}

ScriptedClient& TestServer::Join(const std::string& account, std::string_view password)
{
    // The clients are in a list, so this reference stays valid when others join later.
    ScriptedClient& joined = m_clients.emplace_back(Port(), account, password);
    Settle();
    return joined;
}

// In three steps, so that the client's threads have no say in the order in which the server sees things.
void TestServer::Settle()
{
    // What still waits in the real client's own queue has to be on its way before the byte counts
    // are compared.
    WaitUntil([this] { return !ClientSocket() || ClientSocket()->IsFlushed(); });
    Exchange();
    if (m_server)
        m_server->Poll();
    // Poll may have produced new output, which this second exchange carries to the clients.
    Exchange();
}

const GameSocket* TestServer::ClientSocket() const
{
    const GameSocket* socket = NetworkManager::HasInstance() ? NetworkManager::Socket() : nullptr;
    // A socket to another port belongs to some other server, and counts as no socket here.
    return socket && socket->Port() == Port() ? socket : nullptr;
}

void TestServer::Exchange()
{
    // Receiving, flushing and polling are repeated in each round, because an answer from one side
    // can give the other something new to send.
    WaitUntil([this] {
        if (m_server) {
            m_server->GetGate().Receive();
            m_server->GetGate().Flush();
        }
        for (ScriptedClient& each : m_clients)
            each.Poll();
        return IsQuiet();
    });
}

const standin::Connection* TestServer::ServerEnd(int clientPort)
{
    if (!m_server)
        return nullptr;
    for (const standin::Peer& peer : m_server->GetGate().Peers()) {
        if (peer.connection->RemotePort() == clientPort)
            return peer.connection.get();
    }
    return nullptr;
}

// Both ends of each connection must agree on whether it is there, and on the bytes that have crossed it.
bool TestServer::IsQuiet()
{
    std::size_t connections = 0;
    // With cannotRead, the client end is not expected to take in anything: bytes sent to it may
    // remain unread, and it may not yet have noticed that the server's end is gone.
    const auto agrees = [&](const auto& clientEnd, bool cannotRead) {
        const standin::Connection* serverEnd = ServerEnd(clientEnd.LocalPort());
        if (!serverEnd)
            return cannotRead;
        ++connections;
        // If the client has sent 120 bytes and the server has received 80, 40 are still in flight
        // and the round is repeated.
        return serverEnd->IsOpen() && serverEnd->BytesReceived() == clientEnd.BytesSent() &&
               (cannotRead || serverEnd->BytesSent() == clientEnd.BytesReceived());
    };

    for (const ScriptedClient& each : m_clients) {
        // A scripted client that has closed its end is not counted, so the total below stays too
        // high until the server has dropped that peer as well.
        if (each.GetConnection().IsOpen() && !agrees(each.GetConnection(), false))
            return false;
    }
    if (const GameSocket* socket = ClientSocket()) {
        const GameSocketStates state = socket->State();
        if (state == GameSocketStates::Connecting && m_server)
            return false;
        // Without the stand-in the client talks to someone else, whose pace is not ours to wait for.
        if (state == GameSocketStates::Connected && m_server &&
            !agrees(*socket, GameEventManager::IsHoldingSender()))
            return false;
    }
    // Catches peers that no client end accounts for. With two peers at the gate and one counted
    // connection, the server has yet to notice a close.
    return !m_server || m_server->GetGate().Peers().size() == connections;
}

std::vector<std::string> TestServer::Frames(std::string_view account) const
{
    std::vector<std::string> frames;
    for (const Frame& frame : m_frames) {
        // Without an account this selects by who sent the frame, so the real client's frames are
        // found whatever account they were recorded under.
        if (account.empty() ? !frame.scripted : frame.account == account)
            frames.push_back(frame.bytes);
    }
    return frames;
}

std::vector<CustomParam> TestServer::Sent(CLIENT_CUSTOM_MESSAGE_ENUM id, std::string_view account) const
{
    std::vector<CustomParam> messages;
    for (const std::string& frame : Frames(account)) {
        if (OpcodeOf(frame) != Opcodes::CtosCustom)
            continue;
        CustomParam args;
        RvNetDefine::ReadCustomArgs(*RvProtocolAdapter::FetchNetReceiver(frame), args);
        // The id travels as element 0 of the arguments, so it can be compared only after the whole
        // message has been read.
        if (args.GetInt(0) == static_cast<int>(id))
            messages.push_back(std::move(args));
    }
    return messages;
}

int TestServer::CountSent(Opcodes opcode, std::string_view account) const
{
    return static_cast<int>(std::ranges::count(Frames(account), opcode, &OpcodeOf));
}

} // namespace tests
