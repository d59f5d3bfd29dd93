#include "client/config/LanguageTables.h"
#include "engine/base/Files.h"
#include "standin/Gate.h"
#include "tests/support/SampleTopic.h"
#include "tests/support/TestFolder.h"
#include "tests/support/TestLog.h"
#include "tests/support/TestServer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tests {
namespace {

using standin::LoginError;
using standin::Player;
using testing::ElementsAre;
using testing::HasSubstr;

// No engine runs here.
class ServerTest : public testing::Test {
protected:
    SampleTopic& Sample() { return m_server->GetTopic<SampleTopic>(); }

    void JoinArena(ScriptedClient& client, float speed)
    {
        client.Send(CLIENT_CUSTOMMSG_ROOM, SUB_CUSTOMMSG_JOIN_ROOM, speed);
        m_server.Settle();
    }

    // Collects the texts of the console's replies, which carry 99 as their first argument and
    // texts from the third on. A semicolon closes each text, so a reply of one text reads "Gold =
    // 12;". Other system messages are taken as well and add nothing.
    std::string Console(ScriptedClient& client, std::string_view line)
    {
        client.Send(CLIENT_CUSTOMMSG_GM, line);
        m_server.Settle();
        std::string text;
        for (const CustomParam& reply : client.Take(SERVER_CUSTOMMSG_SYSINFO)) {
            for (int i = 3; reply.GetInt(1) == 99 && i < reply.Count(); ++i)
                text += reply.GetString(i) + ";";
        }
        return text;
    }

    TestLog m_log;
    TestFolder m_folder;
    std::filesystem::path m_stateFile = m_folder.Path() / "new" / "state.json";
    ManualClock m_clock;
    // Declared after the folder and the clock, so it is destroyed before them and can still use
    // both while it shuts down.
    TestServer m_server{m_clock, SampleTopic::Options(m_stateFile)};
};

TEST_F(ServerTest, RunsTheHooksOfAVisitInOrder)
{
    ScriptedClient& ann = m_server.Join("ann");
    EXPECT_EQ(ann.SceneId(), 1);
    EXPECT_THAT(Sample().TakeHooks(), ElementsAre("ann created", "ann login", "ann enter", "ann ready"));

    ann.Send(CLIENT_CUSTOMMSG_ROOM, SUB_CUSTOMMSG_QUIT_ROOM);
    JoinArena(ann, 1);
    EXPECT_EQ(ann.SceneId(), 101);
    EXPECT_THAT(Sample().TakeHooks(), ElementsAre("ann leave", "ann enter", "ann ready"));

    // A second login under the same name replaces the first: the old connection is closed, and its
    // leave and logout run before the new login. "created" does not come again, as the role
    // exists.
    ScriptedClient& again = m_server.Join("ann");
    EXPECT_FALSE(ann.GetConnection().IsOpen());
    again.Disconnect();
    m_server.Settle();
    EXPECT_THAT(Sample().TakeHooks(), ElementsAre("ann leave", "ann logout", "ann login", "ann enter",
                                                  "ann ready", "ann leave", "ann logout"));
    EXPECT_FALSE(m_server.PlayerNamed("ann").IsOnline());
}

TEST_F(ServerTest, ChangesReachThoseInTheStageAndPrivateOnesOnlyTheirOwner)
{
    ScriptedClient& ann = m_server.Join("ann");
    ScriptedClient& bob = m_server.Join("bob");
    ScriptedClient& away = m_server.Join("away");
    JoinArena(ann, 1);
    JoinArena(bob, 2);
    EXPECT_EQ(ann.Property(bob.Id(), "Speed"), Param(2.0));
    EXPECT_EQ(bob.Property(ann.Id(), "Speed"), Param(1.0));

    standin::Stage& arena = *Sample().arena;
    Player& bot = m_server->AddBot("Bot", 1);
    arena.Add(bot);
    bot.Set("Speed", 3);
    standin::Actor& thing = arena.Add(
        std::make_unique<standin::Actor>(m_server->GetSchema(), m_server->NewId(), EntityType::ItemEntity));
    // The stage's own property, which the clients hold under id 0.
    arena.Set("Speed", 4);
    // Ann starts with 100 gold, hence the 105 below.
    m_server.PlayerNamed("ann").Increase("Gold", 5);
    // Large enough to go compressed, at one level and then the other.
    arena.SendToOthers(m_server.PlayerNamed("ann"), SERVER_CUSTOMMSG_CHAT, std::string(500, 'x'));
    arena.SendToOthers(m_server.PlayerNamed("ann"), SERVER_CUSTOMMSG_CHAT, std::string(300, 'y'));
    m_server.Settle();
    EXPECT_EQ(bob.Property(bot.Id(), "Speed"), Param(3.0));
    EXPECT_EQ(bob.Property(0, "Speed"), Param(4.0));
    EXPECT_EQ(ann.Property(ann.Id(), "Gold"), Param(105));
    EXPECT_TRUE(bob.Property(ann.Id(), "Gold").IsEmpty());
    EXPECT_TRUE(bob.Sees(thing.Id()));
    const std::vector<CustomParam> lines = bob.Take(SERVER_CUSTOMMSG_CHAT);
    EXPECT_EQ(lines.at(0).GetString(1), std::string(500, 'x'));
    EXPECT_EQ(lines.at(1).GetString(1), std::string(300, 'y'));
    EXPECT_EQ(bob.OpcodesSeen().back(), Opcodes::StocCpCustom);
    EXPECT_EQ(bob.BlockLevels(), (std::set{1, 3}));
    EXPECT_TRUE(ann.Take(SERVER_CUSTOMMSG_CHAT).empty());
    EXPECT_FALSE(away.Sees(ann.Id()) || away.Sees(bot.Id()) || away.Property(0, "Speed").IsValid());

    // Noted before the removals, so that the loop needs neither bot nor thing afterwards. The
    // three go in different ways: a bot off the server, an object out of the stage, and a player
    // by her own message.
    const std::int64_t gone[] = {bot.Id(), thing.Id(), ann.Id()};
    m_server->RemoveBot(bot);
    arena.Remove(thing);
    ann.Send(CLIENT_CUSTOMMSG_LEAVE_CLONE_SCENE);
    m_server.Settle();
    for (const std::int64_t id : gone)
        EXPECT_FALSE(bob.Sees(id));
}

TEST_F(ServerTest, RefusesWhatItCannotAcceptWithACodeThatHasAText)
{
    m_server.Join("ann");
    m_server->AddBot("Bot", 1);
    const std::pair<ScriptedClient&, LoginError> cases[] = {
        {m_server.Join("ann", "guess"), LoginError::WrongPassword},
        {m_server.Join("Bot"), LoginError::NameTaken},
        {m_server.Join("line\nbreak"), LoginError::BadName},
    };
    for (const auto& [client, error] : cases) {
        EXPECT_EQ(client.ErrorCode(), static_cast<int>(error));
        EXPECT_NE(m_server->GetTables().Get<LanguagePackLoader>().GetConfig(
                      fmt::format("error_{}", client.ErrorCode())),
                  "");
        // A refused client that carries on regardless, choosing a role and joining, must stay in
        // scene 0 and not reach the topic.
        NetSender choose(Opcodes::CtosChooseRole);
        choose.WriteString("ann");
        client.Send(choose);
        JoinArena(client, 1);
        EXPECT_EQ(client.SceneId(), 0);
    }
    EXPECT_EQ(Sample().joins, 0);
}

TEST_F(ServerTest, KeepsWhatIsMarkedAsSavedAndNoPassword)
{
    ScriptedClient& ann = m_server.Join("ann", "open sesame");
    JoinArena(ann, 2);
    Player& before = m_server.PlayerNamed("ann");
    // Needs more than 32 bits, so a narrower number on the way to the file or back would lose it.
    before.Set("Gold", std::int64_t{1} << 60);
    // A lone \xFF is not valid UTF-8, which JSON text has to be, so it comes back as U+FFFD.
    before.AddRow("Notes", 1, "note \xFF");
    before.ToolBox().Give(40, 3);
    m_server.Stop();
    EXPECT_THAT(ReadFile(m_stateFile).value(), testing::Not(HasSubstr("sesame")));

    m_server.Start();
    EXPECT_EQ(m_server.Join("ann", "guess").SceneId(), 0);
    EXPECT_EQ(m_server.Join("ann", "open sesame").Guid(), ann.Guid());
    // An id dealt before the restart must not be dealt again after it.
    EXPECT_NE(m_server.Join("bob").Guid(), ann.Guid());
    Player& after = m_server.PlayerNamed("ann");
    EXPECT_EQ(after.Long("Gold"), std::int64_t{1} << 60);
    EXPECT_EQ(after.Cell("Notes", 0, 1), Param("note \uFFFD"));
    EXPECT_EQ(after.ToolBox().Count(40), 3);
    EXPECT_TRUE(after.Get("Speed").IsEmpty());
    // The one join was before the restart, so the count itself was saved.
    EXPECT_EQ(Sample().joins, 1);
}

TEST_F(ServerTest, LeavesADamagedStateFileAlone)
{
    m_server.Stop();
    // Written after the stop, since stopping saves the state and would replace it.
    WriteFileAtomically(m_stateFile, "{");
    EXPECT_THAT([&] { m_server.Start(); }, testing::ThrowsMessage<std::exception>(HasSubstr("state.json")));
    EXPECT_EQ(ReadFile(m_stateFile), "{");
}

TEST_F(ServerTest, TellsItsOwnTimeAndRunsTimersOnTheClock)
{
    ScriptedClient& ann = m_server.Join("ann");
    int fired = 0;
    m_server->After(2, [&] { ++fired; });
    // Sets the time that clients are told, in milliseconds, and leaves the timer alone: one second
    // later the server says 6000, while the timer set for 2 seconds fires once 1 + 1.1 have
    // passed.
    m_server->SetNow(5000);
    m_clock.Advance(1);
    ann.Send(CLIENT_CUSTOMMSG_QUERY_SERVER_TIME, std::int64_t{77});
    m_server.Settle();
    const CustomParam reply = ann.Take(SERVER_CUSTOMMSG_SEND_SERVER_TIME).at(0);
    EXPECT_EQ(reply.GetLong(1), 77);
    EXPECT_EQ(reply.GetLong(2), 6000);
    EXPECT_EQ(fired, 0);

    m_clock.Advance(1.1);
    m_server.Settle();
    EXPECT_EQ(fired, 1);
}

TEST_F(ServerTest, AnswersTheConsole)
{
    ScriptedClient& ann = m_server.Join("ann");
    EXPECT_THAT(Console(ann, "help"), HasSubstr(";<color=#FFD54F>set PROPERTY VALUE</color> - "));
    EXPECT_EQ(Console(ann, "set Gold 12"), "Gold = 12;");
    EXPECT_EQ(ann.Property(ann.Id(), "Gold"), Param(12));
    EXPECT_THAT(Console(ann, "set Gold much"), HasSubstr("usage: set"));
    EXPECT_EQ(Console(ann, "clock 2027-03-04 12:30"), "2027-03-04 12:30;");
    EXPECT_THAT(Console(ann, ""), HasSubstr("unknown command"));
    Console(ann, "drop");
    EXPECT_FALSE(ann.GetConnection().IsOpen());
}

} // namespace
} // namespace tests
