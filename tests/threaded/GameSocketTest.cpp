/*
 * Runs the client's network code against a listener on loopback and compares the bytes on both
 * sides, written as hex. The fixture records five kinds of event in the order they are handled,
 * and handling takes place in frames, so a test first waits for a state and then takes the events.
 * Several tests use a socket of their own with a made-up name lookup, to choose the addresses or
 * to hold back the answer.
 */
#include "client/net/GameSocket.h"

#include "engine/host/Device.h"
#include "tests/support/ClientTest.h"
#include "tests/support/Hex.h"
#include "tests/support/TestLinks.h"
#include "tests/support/TestServer.h"

#include <future>

namespace tests {
namespace {

using testing::ElementsAre;
using enum GameEventTypes;

// The other end is a bare socket, so that the bytes can be compared as they are.
class GameSocketTest : public ClientTest {
protected:
    // One handler for all five types, so that the list keeps their order relative to each other.
    GameSocketTest()
    {
        for (const GameEventTypes type : {ConnectedToServer, DisconnectedFromServer, ConnectServerFailed,
                                          EngineDeclarePropertyTable, EngineIdle})
            GameEventManager::RegisterEvent(
                type, [this](GameEventTypes event, CustomParam&) { m_events.push_back(event); });
    }

    // Returns when both ends are up. Assigning `m_server` drops the connection of an earlier call,
    // so a test can reconnect by calling it again.
    void Connect(std::string_view host = "127.0.0.1")
    {
        NetworkManager::Connect(host, m_listener.Port());
        WaitUntil([&] { return (m_server = m_listener.Accept()) != nullptr; });
        WaitUntil(&NetworkManager::Connected);
    }

    void ServerSends(std::string_view hex)
    {
        m_server->Write(FromHex(hex));
        m_server->Flush();
    }

    // Gathers until at least `size` bytes are there. It may return more, and then the comparison
    // in ExpectOnTheWire fails, so surplus bytes do not go unnoticed.
    std::string ServerReads(std::size_t size)
    {
        std::string bytes;
        WaitUntil([&] { return (bytes += m_server->Read()).size() >= size; });
        return bytes;
    }

    // The expected text goes through bytes and back, so its spaces and bars do not matter.
    void ExpectOnTheWire(std::string_view hex)
    {
        EXPECT_EQ(ToHex(ServerReads(FromHex(hex).size())), ToHex(FromHex(hex)));
    }

    // Runs the frames that deliver what is queued, then empties the list, so each call sees only
    // the events since the last one.
    std::vector<GameEventTypes> TakeEvents()
    {
        RunFrames();
        return std::exchange(m_events, {});
    }

    TestLinks& m_links = TestLinks::Install();
    // Port 0 lets the system choose a free one; the tests ask for it with Port().
    standin::Listener m_listener{0};
    std::unique_ptr<standin::Connection> m_server;
    std::vector<GameEventTypes> m_events;
};

TEST_F(GameSocketTest, RequestsGoOutByteForByte)
{
    // Sent without a connection, so it must neither go out later nor be remembered: the first
    // bytes the server reads are those of the login.
    NetworkManager::ChooseRole({.RoleName = "lost"});
    EXPECT_FALSE(NetworkManager::AutoChooseRole());
    Connect("localhost");

    m_links.platform = {1, "p", "c"};
    NetworkManager::SendDefaultLoginRequest("a", "");
    // A text is its length with the closing zero, then the text: "a" is 02 00 00 00 61 00, and an
    // empty one is 01 00 00 00 00. EE EE ends each message.
    ExpectOnTheWire(fmt::format("01 00 03 00 00 | 02 00 00 00 'a' 00 | 01 00 00 00 00 | 01 00 00 00 |"
                                "{:02X} 00 00 00 '{}' 00 | 02 00 00 00 'p' 00 | 02 00 00 00 'c' 00 |"
                                "05 00 00 00 'Test' 00 EE EE",
                                Device::Id().size() + 1, Device::Id()));
    NetworkManager::CreateRole(0, "x", 5);
    ExpectOnTheWire("02 | 00 00 00 00 | 02 00 00 00 78 00 | 01 00 | 04 05 00 00 00 EE EE");
    NetworkManager::DeleteRole("x");
    NetworkManager::ChooseRole({.RoleName = "y"});
    // Sends the role chosen just before once more, so the 04 message is expected twice.
    NetworkManager::AutoChooseRole();
    NetworkManager::SendReady();
    ExpectOnTheWire(
        "03 02 00 00 00 78 00 EE EE | 04 02 00 00 00 79 00 EE EE | 04 02 00 00 00 79 00 EE EE | 06 EE EE");
    NetworkManager::SendCustom(CLIENT_CUSTOMMSG_ROOM, 7);
    ExpectOnTheWire("07 02 00 | 04 5E 01 00 00 | 04 07 00 00 00 EE EE");
    // The 64-bit value takes nine bytes on the wire, not eight: an EE inside a message is followed
    // by an extra 00, so that it cannot be read as part of the end mark.
    NetworkManager::SendCustom(CLIENT_CUSTOMMSG_CHAT, Param::None, std::int64_t{0xEE});
    // Disconnecting straight after a send must not lose the message, which the server still reads
    // below.
    NetworkManager::Disconnect();
    ExpectOnTheWire("07 03 00 | 04 01 00 00 00 | 05 EE 00 00 00 00 00 00 00 00 EE EE");
}

TEST_F(GameSocketTest, MessagesTooLargeForOneWriteStayWholeAndInOrder)
{
    Connect();
    std::string expected;
    for (char letter = 'a'; letter < 'k'; ++letter) {
        // One letter short of 0xF0000, so that the length with the closing zero is exactly
        // 0xF0000, or 00 00 0F 00 on the wire. Ten of them make nearly 10 MB.
        const std::string name(0xF0000 - 1, letter);
        NetworkManager::DeleteRole(name);
        expected += FromHex("03 00 00 0F 00") + name + FromHex("00 EE EE");
    }
    // Compared as a bool, so that a failure does not print megabytes of letters.
    EXPECT_TRUE(ServerReads(expected.size()) == expected);

    // The descriptors of written messages are kept for the next ones, up to twenty.
    WaitUntil([] { return NetworkManager::Socket()->IsFlushed(); });
    EXPECT_GE(NetworkManager::Socket()->IdleSendBufs(), 1);
    for (int i = 0; i < 30; ++i)
        NetworkManager::SendReady();
    WaitUntil([] { return NetworkManager::Socket()->IsFlushed(); });
    EXPECT_LE(NetworkManager::Socket()->IdleSendBufs(), 20);
}

// A stream that takes a few bytes at a time gets the rest of a message from where the last part ended, once
// and in order; one that fails leaves the descriptor saying how far the message got.
TEST(SendBufTest, TheRestGoesOutFromWhereTheLastPartEnded)
{
    // One byte at a time with a failure in the third call, three bytes at a time to the end, and a
    // stream with room for up to a hundred.
    for (const std::size_t part : {std::size_t{1}, std::size_t{3}, std::size_t{100}}) {
        SCOPED_TRACE(part);
        SendBuf sendBuf{.msg = RvProtocolAdapter::FetchSender()};
        sendBuf.msg->WriteStringNoLen("hide\xEEseek");
        sendBuf.msg->Transfer();
        const std::string framed(sendBuf.msg->GetBuffer());
        sendBuf.count = framed.size();
        std::string stream;
        int calls = 0;
        const std::error_code error =
            sendBuf.WriteRest([&](std::string_view bytes, std::error_code& failure) {
                // The failing call takes nothing, so two bytes have gone out by then. Offset 2 and
                // a count of two less still add up to the whole message.
                if (++calls == 3 && part == 1) {
                    failure = std::make_error_code(std::errc::connection_reset);
                    return std::size_t{0};
                }
                stream += bytes.substr(0, part);
                return std::min(part, bytes.size());
            });
        if (part == 1) {
            EXPECT_EQ(error, std::errc::connection_reset);
            EXPECT_EQ(stream, framed.substr(0, 2));
            EXPECT_EQ(sendBuf.offset, 2u);
            EXPECT_EQ(sendBuf.count, framed.size() - 2);
        } else {
            EXPECT_FALSE(error);
            EXPECT_EQ(ToHex(stream), ToHex(framed));
            EXPECT_EQ(sendBuf.offset, framed.size());
            EXPECT_EQ(sendBuf.count, 0u);
        }
    }
}

TEST_F(GameSocketTest, EachConnectionEndsExactlyOnce)
{
    Connect();
    // Connecting again without disconnecting ends the first connection, and its end is reported
    // before the new start.
    Connect();
    EXPECT_THAT(TakeEvents(), ElementsAre(ConnectedToServer, DisconnectedFromServer, ConnectedToServer));

    ServerSends("8A EE EE");
    m_server.reset();
    WaitUntil([] { return !NetworkManager::Connected(); });
    // The connection has already ended here, so neither the send nor the disconnect may report a
    // second end.
    NetworkManager::SendReady();
    NetworkManager::Disconnect();
    EXPECT_THAT(TakeEvents(), ElementsAre(EngineIdle, DisconnectedFromServer));
}

TEST_F(GameSocketTest, TheWaitAfterASchemaHoldsUpNeitherSendsNorReconnectingNorQuitting)
{
    // With firing off, the schema event stays unhandled and the receiving side waits for it, which
    // the loop needs in order to send and reconnect in that state.
    GameEventManager::SetEnableEventFiring(false);
    for (int connection = 0; connection < 2; ++connection) {
        Connect();
        ServerSends("66 00 00 EE EE 8A EE EE");
        WaitUntil(&GameEventManager::IsHoldingSender);
        NetworkManager::SendReady();
        ExpectOnTheWire("06 EE EE");
    }
    GameEventManager::SetEnableEventFiring(true);
    // The message behind the schema on the first connection never raises its EngineIdle, since
    // that connection was replaced. The one on the second comes only with the next TakeEvents,
    // after the schema was handled.
    EXPECT_THAT(TakeEvents(),
                ElementsAre(ConnectedToServer, EngineDeclarePropertyTable, DisconnectedFromServer,
                            ConnectedToServer, EngineDeclarePropertyTable));
    ServerSends("66 00 00 EE EE");
    WaitUntil(&GameEventManager::IsHoldingSender);
    EXPECT_THAT(TakeEvents(), ElementsAre(EngineIdle, EngineDeclarePropertyTable));

    // Leaves the receiver waiting at the end of the test, so the teardown has to get past it.
    ServerSends("66 00 00 EE EE");
    WaitUntil(&GameEventManager::IsHoldingSender);
}

TEST_F(GameSocketTest, TriesTheAddressesInTurn)
{
    // Only the last address has the listener, so the first two attempts must fail before it is
    // reached, within the first pass.
    GameSocket socket([](const std::string&) {
        return std::vector<std::string>{"::1", "127.0.0.2", "127.0.0.1"};
    });
    socket.Connect("game", m_listener.Port());
    WaitUntil([&] { return socket.State() == GameSocketStates::Connected; });
    // Ignored while connected: the address stays the same and no further event comes.
    socket.Connect("other", 1);
    EXPECT_EQ(socket.ConnectedIPAddr(), "127.0.0.1");
    EXPECT_EQ(m_log.Count(fmt::format("3  connect to 127.0.0.1:{} count:0", m_listener.Port())), 1);
    EXPECT_THAT(TakeEvents(), ElementsAre(ConnectedToServer));
}

TEST_F(GameSocketTest, ConnectsOverIPv6)
{
    std::optional<standin::Listener> listener;
    try {
        // Throws on a machine without IPv6 on loopback, where the test is skipped rather than
        // failed.
        listener.emplace(0, true);
    } catch (const std::exception& error) {
        GTEST_SKIP() << error.what();
    }
    NetworkManager::Connect("::1", listener->Port());
    WaitUntil([&] { return (m_server = listener->Accept()) != nullptr; });
    WaitUntil(&NetworkManager::Connected);
    EXPECT_EQ(NetworkManager::Socket()->ConnectedIPAddr(), "::1");
    NetworkManager::SendReady();
    ExpectOnTheWire("06 EE EE");
}

TEST_F(GameSocketTest, PausesBetweenRefusedPassesAndRaisesNothing)
{
    const auto start = std::chrono::steady_clock::now();
    // The listener is on another address, so each attempt is refused. The log line for the second
    // pass may appear only after the pause of at least half a second.
    NetworkManager::Connect("127.0.0.2", m_listener.Port());
    WaitUntil([&] { return m_log.Count("count:1") > 0; });
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
    NetworkManager::Disconnect();
    EXPECT_EQ(NetworkManager::Socket()->State(), GameSocketStates::Disconnected);
    EXPECT_THAT(TakeEvents(), ElementsAre());
}

TEST_F(GameSocketTest, AnUnknownHostFailsButAnAbandonedLookUpIsSilent)
{
    GameSocket unknown(
        [](const std::string&) -> std::vector<std::string> { throw std::runtime_error("no such"); });
    unknown.Connect("game", 1);
    WaitUntil([&] { return unknown.State() == GameSocketStates::Disconnected; });
    EXPECT_THAT(TakeEvents(), ElementsAre(ConnectServerFailed));
    EXPECT_EQ(m_log.Count("Failed to resolve DNS : game (no such)"), 1);

    std::promise<std::vector<std::string>> answer;
    // The socket is a temporary and is destroyed at the end of the statement, while its lookup
    // still waits for the answer. Its destructor must not wait for the lookup, or set_value below
    // would never be reached. The future is shared because get() on a plain one is not const, as
    // the lambda's body needs.
    GameSocket([result = answer.get_future().share()](const std::string&) {
        return result.get();
    }).Connect("game", 1);
    answer.set_value({});
    EXPECT_THAT(TakeEvents(), ElementsAre());
}

TEST_F(GameSocketTest, ADisconnectThatRacesTheConnectionAlwaysWins)
{
    // The delay grows by 3 microseconds from 0 to 297, so that the disconnect falls at different
    // points of connecting. A start without its end is never accepted, but seeing neither is fine.
    for (int delay = 0; delay < 100; ++delay) {
        NetworkManager::Connect("127.0.0.1", m_listener.Port());
        std::this_thread::sleep_for(std::chrono::microseconds(3 * delay));
        NetworkManager::Disconnect();
        // Takes a connection that got through off the listener's queue, so that they do not pile
        // up over the rounds.
        m_listener.Accept();
        EXPECT_FALSE(NetworkManager::Connected());
        EXPECT_THAT(TakeEvents(),
                    testing::AnyOf(ElementsAre(), ElementsAre(ConnectedToServer, DisconnectedFromServer)));
    }
}

} // namespace
} // namespace tests
