/*
 * Logs the client in to a test server, changes the server's player, stage and toolbox, and
 * compares the client's objects with them. Login runs through events: the connection triggers the
 * login request, and its answer creates or chooses a role. Most checks follow a call of Play,
 * which carries the changes across. The relay test moves the bytes itself instead, so it shares
 * the changes and the checks but not LogIn.
 */
#include "client/net/GameSocket.h"
#include "tests/support/ClientTest.h"
#include "tests/support/SampleTopic.h"
#include "tests/support/TestLinks.h"
#include "tests/support/TestServer.h"

namespace tests {
namespace {

using testing::ElementsAre;
using Objects = KzNetObjectManager;

// The client's network layer against the stand-in, directly or through a relay that cuts the stream.
class MirrorTest : public ClientTest {
protected:
    MirrorTest()
    {
        GameEventManager::RegisterEvent(GameEventTypes::ConnectedToServer, [this] {
            NetworkManager::SendDefaultLoginRequest("ann", m_password);
        });
        GameEventManager::RegisterEvent(GameEventTypes::DisconnectedFromServer, [this] { ++m_disconnects; });
        // The first integer must be read before the role, which follows it in the same message; 0
        // means there is none to read, so Ann is created.
        GameEventManager::RegisterEvent(GameEventTypes::EngineLoginSuccess, [](CustomParam& args) {
            NetReceiver& message = *args.GetObject<NetReceiver>(0);
            if (message.ReadInt32() == 0)
                NetworkManager::CreateRole(0, "Ann", 2);
            else
                NetworkManager::ChooseRole(RoleInfo::Read(message));
        });
    }

    // The server settles before the client's frames in each round, so Play(1) is enough to bring
    // over a change just made on the server.
    void Play(int frames)
    {
        for (int i = 0; i < frames; ++i) {
            m_server.Settle();
            RunFrames();
        }
    }

    // The frames: connected, no role, the new role, two schemas, the scene.
    void LogIn()
    {
        NetworkManager::Connect("127.0.0.1", m_server.Port());
        Play(6);
    }

    // Changes of every kind, the last of which sets the gold to 7.
    void ChangeEverything()
    {
        standin::Player& ann = m_server.PlayerNamed("Ann");
        for (int row = 0; row < 4; ++row)
            ann.AddRow("Notes", 0xEE + row, LongText(row));
        ann.SetCell("Notes", 1, 0, -3);
        // The rows move up by one, so the -3 set in row 1 ends in row 0, and row n then holds
        // LongText(n + 1).
        ann.RemoveRow("Notes", 0);
        ann.GetStage()->AddRow("Scores", 0.25);
        ann.GetStage()->Set("Speed", 1.5f);
        // Five of 40 less two leaves 3, and 41 is given and taken again, so the toolbox ends with
        // one child.
        ann.ToolBox().Give(40, 5);
        ann.ToolBox().Give(41);
        ann.ToolBox().Take(40, 2);
        ann.ToolBox().Take(41);
        ann.Set("Gold", 7);
    }

    static void ExpectEverythingMirrored()
    {
        const auto player = Objects::MainPlayer();
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(player->GetPropString("Name"), "Ann");
        EXPECT_EQ(player->GetPropInt("RoleKey"), 2);
        EXPECT_EQ(player->GetPropLong("Gold"), 7);
        EXPECT_EQ(player->GetRecordRowNum("Notes"), 3);
        EXPECT_EQ(player->GetRecordValue("Notes", 0, 0), Param(-3));
        for (int row = 0; row < 3; ++row)
            EXPECT_EQ(player->GetRecordValue("Notes", row, 1).GetString(), LongText(row + 1));
        EXPECT_EQ(Objects::Scene()->GetRecordValue("Scores", 0, 0), Param(0.25));
        EXPECT_EQ(Objects::Scene()->GetPropFloat("Speed"), 1.5f);
        EXPECT_EQ(Objects::GetView(VIEW_ID_TOOL_Box)->CountViewObjectConfigID(40), 3);
        EXPECT_EQ(Objects::GetView(VIEW_ID_TOOL_Box)->ChildCount(), 1);
    }

    static std::string LongText(int row)
    {
        // For a row of one digit this makes 304 bytes, more than a one-byte length could count.
        // The ending is U+E000 in UTF-8.
        return std::string(300, 'x') + std::to_string(row) + "\xEE\x80\x80";
    }

    TestLinks& m_links = TestLinks::Install();
    TestServer m_server{m_clock, SampleTopic::Options()};
    std::string m_password = "secret";
    int m_disconnects = 0;
};

TEST_F(MirrorTest, MirrorsChangesAndGetsEverythingAgainWithEachScene)
{
    LogIn();
    ASSERT_NE(Objects::MainPlayer(), nullptr);
    ChangeEverything();
    standin::Player& ann = m_server.PlayerNamed("Ann");
    ann.SendClientRecord("Bag", {{Param(1), Param("a")}, {Param(2), Param("b")}});
    Play(1);
    ExpectEverythingMirrored();
    EXPECT_EQ(Objects::MainPlayer()->GetRecordValue("Bag", 1, 1), Param("b"));

    const auto before = Objects::MainPlayer();
    // Ann is already on this stage; adding her again makes the client build a new player, which
    // must arrive with the earlier changes although none is repeated.
    ann.GetStage()->Add(ann);
    Play(1);
    EXPECT_NE(Objects::MainPlayer(), before);
    ExpectEverythingMirrored();

    NetworkManager::SendCustom(CLIENT_CUSTOMMSG_ROOM, SUB_CUSTOMMSG_JOIN_ROOM, 2.5f);
    Play(1);
    EXPECT_EQ(Objects::Scene()->ConfigID(), 101);
    // Index 0 holds the message id and 1 the sub id, so the float is at 2.
    EXPECT_EQ(m_server.Sent(CLIENT_CUSTOMMSG_ROOM).at(0).GetFloat(2), 2.5f);
    EXPECT_EQ(m_server.CountSent(Opcodes::CtosChooseRole), 1);
}

TEST_F(MirrorTest, MirrorsTheSameFromOneByteAtATime)
{
    standin::Listener relay(0);
    NetworkManager::Connect("127.0.0.1", relay.Port());
    std::unique_ptr<standin::Connection> toClient;
    WaitUntil([&] { return (toClient = relay.Accept()) != nullptr; });
    const auto toServer = standin::Connection::To(m_server.Port());

    const auto relayUntilGoldIs = [&](int gold) {
        WaitUntil([&] {
            toServer->Write(toClient->Read());
            toServer->Flush();
            m_server->Poll();
            for (const char& byte : toServer->Read()) {
                toClient->Write({&byte, 1});
                toClient->Flush();
                // Waiting until the client has received each byte before sending the next keeps
                // TCP from joining them, so messages are cut at every position.
                WaitUntil([&] {
                    RunFrames();
                    return NetworkManager::Socket()->BytesReceived() == toClient->BytesSent();
                });
            }
            RunFrames();
            // There is no player until the login is through, hence the null check. Gold is changed
            // last, so a value of 7 means the other changes have come too.
            return Objects::MainPlayer() && Objects::MainPlayer()->GetPropInt("Gold") == gold;
        });
    };
    relayUntilGoldIs(100);
    ChangeEverything();
    relayUntilGoldIs(7);
    ExpectEverythingMirrored();
}

TEST_F(MirrorTest, AWrongPasswordIsShownAndAKilledServerIsOneDisconnect)
{
    // The account exists with another password, so the "secret" that the fixture sends is refused.
    m_server.Join("ann", "other");
    LogIn();
    EXPECT_THAT(m_links.TakeCalls(), ElementsAre("error_51001"));
    EXPECT_TRUE(NetworkManager::Connected());

    m_server.Stop();
    // Sending and running frames on the dead connection must not raise the disconnect event again.
    for (int i = 0; i < 5; ++i) {
        NetworkManager::SendReady();
        Play(1);
    }
    EXPECT_EQ(m_disconnects, 1);

    m_server.Start();
    LogIn();
    EXPECT_NE(Objects::MainPlayer(), nullptr);
    EXPECT_EQ(m_disconnects, 1);
}

} // namespace
} // namespace tests
