/*
 * Drives teams and clone queues through two scripted clients, ann and bob, on a manual clock, from
 * the invitation to the match that follows. After each command the server settles, and the tests
 * compare the messages each client got with the queue the server holds and with the player's
 * "TeamID", which is 0 outside a queue. Starting and playing are separate steps: a start first
 * shows the members the wait, and the match comes once the clock has passed StartDelay.
 */
#include "standin/topics/QueueTopic.h"

#include "client/net/wire/MatchCommands.h"
#include "client/net/wire/SocialCommands.h"
#include "standin/Player.h"
#include "standin/Stage.h"
#include "standin/match/Match.h"
#include "standin/topics/RoomTopic.h"
#include "tests/support/Maps.h"
#include "tests/support/TestLog.h"
#include "tests/support/TestServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <set>

namespace tests {
namespace {

using namespace client;
using namespace std::chrono;
using standin::QueueTopic;

// Milliseconds since the epoch for that time on one fixed day. No time zone is applied, so the
// result is the same on every machine.
std::int64_t At(int hour, int minute)
{
    const auto time = sys_days{2026y / December / 29} + hours(hour) + minutes(minute);
    return duration_cast<milliseconds>(time.time_since_epoch()).count();
}

// The sub-command of each message, then the role ids of a member list.
std::vector<std::string> Summary(const std::vector<CustomParam>& messages)
{
    std::vector<std::string> lines;
    for (const CustomParam& message : messages) {
        std::string line = std::to_string(message.GetInt(1));
        // Only a member list has groups to read. They begin at 3 and are six values long, with the
        // text wanted in the second: for ann and bob that is 4 and 10, which gives "1 ann bob".
        if (message.GetInt(1) == 1)
            for (int group = 3; group < message.Count(); group += 6)
                line += " " + message.GetString(group + 1);
        lines.push_back(line);
    }
    return lines;
}

class QueueTopicTest : public testing::Test {
protected:
    QueueTopicTest()
    {
        // The queues' matches take their scene and bots from this template. The members are built
        // before this body runs, so the server is up and both clients have joined.
        Topic().matchTemplate = {.sceneId = Market, .calmBots = true};
        // Within the hours of the clone queue, so that only the test about those hours has to set
        // the time.
        m_server->SetNow(At(19, 30));
    }

    QueueTopic& Topic() { return m_server->GetTopic<QueueTopic>(); }
    standin::Player& Ann() { return m_server.PlayerNamed("ann"); }
    standin::Player& Bob() { return m_server.PlayerNamed("bob"); }

    // Bob is invited into Ann's queue of that kind and accepts.
    void Invite(_E_INVITE_TYPE kind, int accepted = 1)
    {
        // The server must have the invitation before the answer comes, hence a settle after each:
        // an answer without an invitation joins nothing. Passing 0 for accepted refuses. Whether
        // Bob has joined is left to the caller to check.
        m_ann.Send(CLIENT_CUSTOMMSG_REQUEST, static_cast<int>(kind),
                   static_cast<int>(E_INVITE_SUBTYPE_FRIEND), Bob().Guid());
        m_server.Settle();
        m_bob.Send(CLIENT_CUSTOMMSG_REQUEST_ANSWER, static_cast<int>(kind),
                   static_cast<int>(E_INVITE_SUBTYPE_FRIEND), Ann().Guid(), accepted);
        m_server.Settle();
    }

    TestLog m_log;
    ManualClock m_clock;
    // Must stand below the clock it is built with and above the clients that join it.
    TestServer m_server{m_clock};
    ScriptedClient& m_ann = m_server.Join("ann");
    ScriptedClient& m_bob = m_server.Join("bob");
};

// One story told in order: each part goes on from the queue and the members that the part before
// has left.
TEST_F(QueueTopicTest, ATeamFormsByInvitationKicksAndStartsAMatchOfItsOwn)
{
    m_ann.Send(CLIENT_CUSTOMMSG_TEAM, static_cast<int>(SUB_CUSTOMMSG_CREATE_TEAM));
    m_server.Settle();
    std::vector<CustomParam> replies = m_ann.Take(SERVER_CUSTOMMSG_TEAM);
    ASSERT_EQ(replies.size(), 1U);
    // The queue's number and places, then the leader as a member entry.
    const CustomParam& basic = replies[0];
    // Sub-command 2 describes the queue itself, 1 lists its members, 4 asks the client to fetch
    // that list, and 7 shows the wait.
    EXPECT_EQ(basic.GetInt(1), 2);
    const std::int64_t team = basic.GetInt(2);
    EXPECT_GT(team, 0);
    EXPECT_EQ(basic.GetInt(4), QueueTopic::Places);
    EXPECT_EQ(basic.GetLong(5), Ann().Guid());
    EXPECT_EQ(basic.GetString(6), "ann");
    EXPECT_EQ(basic.GetInt(7), 1);
    EXPECT_EQ(basic.GetInt(8), Ann().Int("Level"));
    // Values 0 to 4 for the queue and six for the leader, 5 to 10.
    EXPECT_EQ(basic.Count(), 11);
    EXPECT_EQ(Ann().Long("TeamID"), team);

    // A refused invitation changes nothing; an accepted one opens the joiner's window with the leader, and
    // has everyone fetch the list.
    Invite(E_INVITE_TYPE_TEAM, 0);
    // The refusal has used up the invitation, so accepting it afterwards must do nothing.
    m_bob.Send(CLIENT_CUSTOMMSG_REQUEST_ANSWER, static_cast<int>(E_INVITE_TYPE_TEAM),
               static_cast<int>(E_INVITE_SUBTYPE_FRIEND), Ann().Guid(), 1);
    m_server.Settle();
    EXPECT_EQ(Bob().Long("TeamID"), 0);
    EXPECT_TRUE(m_bob.Take(SERVER_CUSTOMMSG_TEAM).empty());
    Invite(E_INVITE_TYPE_TEAM);
    EXPECT_EQ(Bob().Long("TeamID"), team);
    replies = m_bob.Take(SERVER_CUSTOMMSG_TEAM);
    // Bob gets the queue and then the call to fetch its list. Ann has her window already and gets
    // only the call.
    EXPECT_EQ(Summary(replies), (std::vector<std::string>{"2", "4"}));
    EXPECT_EQ(replies[0].GetString(6), "ann");
    EXPECT_EQ(Summary(m_ann.Take(SERVER_CUSTOMMSG_TEAM)), (std::vector<std::string>{"4"}));
    // An answer to no invitation, or a second one, joins nothing.
    m_bob.Send(CLIENT_CUSTOMMSG_TEAM, static_cast<int>(SUB_CUSTOMMSG_QUIT_TEAM));
    // The invitation was spent when Bob joined the first time, so it cannot bring him back after
    // he has left.
    m_bob.Send(CLIENT_CUSTOMMSG_REQUEST_ANSWER, static_cast<int>(E_INVITE_TYPE_TEAM),
               static_cast<int>(E_INVITE_SUBTYPE_FRIEND), Ann().Guid(), 1);
    m_server.Settle();
    EXPECT_EQ(Bob().Long("TeamID"), 0);
    Invite(E_INVITE_TYPE_TEAM);
    m_bob.Send(CLIENT_CUSTOMMSG_TEAM, static_cast<int>(SUB_CUSTOMMSG_REFRESH_TEAM_MEMBER));
    m_server.Settle();
    // Only the last message is compared, since those of the joining are still waiting before it.
    // The leader comes first.
    EXPECT_EQ(Summary(m_bob.Take(SERVER_CUSTOMMSG_TEAM)).back(), "1 ann bob");

    // The team's chat reaches the other member; the chat topic has echoed it to its speaker.
    m_bob.Send(CLIENT_CUSTOMMSG_CHAT, static_cast<int>(CHATTYPE_TEAM), 0, std::string("go left"));
    m_server.Settle();
    const std::vector<CustomParam> lines = m_ann.Take(SERVER_CUSTOMMSG_CHAT);
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_EQ(lines[0].GetString(3), "go left");
    EXPECT_EQ(m_bob.Take(SERVER_CUSTOMMSG_CHAT).size(), 1U);

    // Only the leader kicks, and a kick zeroes the member's "TeamID".
    m_bob.Send(CLIENT_CUSTOMMSG_TEAM, static_cast<int>(SUB_CUSTOMMSG_KICK_OFF_THE_TEAM), Ann().Guid());
    m_server.Settle();
    EXPECT_EQ(Ann().Long("TeamID"), team);
    m_ann.Send(CLIENT_CUSTOMMSG_TEAM, static_cast<int>(SUB_CUSTOMMSG_KICK_OFF_THE_TEAM), Bob().Guid());
    m_server.Settle();
    EXPECT_EQ(Bob().Long("TeamID"), 0);
    Invite(E_INVITE_TYPE_TEAM);
    // Drops what the joining has sent, so that an empty result below means that Bob's start was
    // ignored.
    m_bob.Take(SERVER_CUSTOMMSG_TEAM);

    // A member cannot start; the leader's start shows everyone the wait, then the match comes, numbered
    // above the rooms, and the queue is over.
    m_bob.Send(CLIENT_CUSTOMMSG_TEAM, static_cast<int>(SUB_CUSTOMMSG_START_MATCHING));
    m_server.Settle();
    EXPECT_TRUE(m_bob.Take(SERVER_CUSTOMMSG_TEAM).empty());
    m_ann.Take(SERVER_CUSTOMMSG_TEAM);
    m_ann.Send(CLIENT_CUSTOMMSG_TEAM, static_cast<int>(SUB_CUSTOMMSG_START_MATCHING));
    m_server.Settle();
    EXPECT_EQ(Summary(m_ann.Take(SERVER_CUSTOMMSG_TEAM)), (std::vector<std::string>{"7"}));
    EXPECT_EQ(Summary(m_bob.Take(SERVER_CUSTOMMSG_TEAM)), (std::vector<std::string>{"7"}));
    // Half a second more than the wait, so that the test does not hang on the exact moment.
    m_clock.Advance(QueueTopic::StartDelay + 0.5);
    m_server.Settle();
    const standin::Match* match = m_server->GetTopic<standin::MatchTopic>().MatchOf(Ann());
    ASSERT_NE(match, nullptr);
    // Both must be in the very same match, not each in one of their own.
    EXPECT_EQ(match, m_server->GetTopic<standin::MatchTopic>().MatchOf(Bob()));
    EXPECT_GT(match->Number(), 100000);
    EXPECT_EQ(m_ann.SceneId(), Market);
    // The match takes over from the queue, so the player is free to form another one afterwards.
    EXPECT_EQ(Ann().Long("TeamID"), 0);
    EXPECT_EQ(Topic().QueueOf(Ann()), nullptr);
}

TEST_F(QueueTopicTest, TheCloneQueueOpensInTheEveningFromLevelFive)
{
    struct Case {
        int level;
        int hour;
        int minute;
        bool opens;
    };
    // The edges of both rules: 19:00 is the first minute that opens and 20:59 still does, but
    // 21:00 does not; level 5 is enough and level 4 is not, even at a good hour.
    for (const Case& c : {Case{5, 19, 0, true}, Case{5, 20, 59, true}, Case{5, 18, 59, false},
                          Case{5, 21, 0, false}, Case{4, 19, 30, false}}) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " at " << c.hour << ":" << c.minute);
        // Set for each case, since all of them use the same player.
        Ann().Set("Level", c.level);
        m_server->SetNow(At(c.hour, c.minute));
        m_ann.Send(CLIENT_CUSTOMMSG_CLONING, static_cast<int>(SUB_CUSTOMMSG_CREATE_CLONING));
        m_server.Settle();
        // A refusal is silent: the client gets no message at all.
        EXPECT_EQ(m_ann.Take(SERVER_CUSTOMMSG_CLONING).size(), c.opens ? 1U : 0U);
        EXPECT_EQ(Ann().Long("TeamID") > 0, c.opens);
        // Sent even when nothing was opened, so that each case begins outside any queue.
        m_ann.Send(CLIENT_CUSTOMMSG_CLONING, static_cast<int>(SUB_CUSTOMMSG_QUIT_CLONING));
        m_server.Settle();
        EXPECT_EQ(Ann().Long("TeamID"), 0);
    }
}

TEST_F(QueueTopicTest, ABotInvitedComesAtOnceAndTheCloneMatchPlaysItsMode)
{
    // Above the lowest level for a clone queue; the hour comes from the fixture.
    Ann().Set("Level", 6);
    m_ann.Send(CLIENT_CUSTOMMSG_CLONING, static_cast<int>(SUB_CUSTOMMSG_CREATE_CLONING));
    m_server.Settle();
    // An invitation of the other kind is not for this queue.
    m_ann.Send(CLIENT_CUSTOMMSG_REQUEST, static_cast<int>(E_INVITE_TYPE_TEAM),
               static_cast<int>(E_INVITE_SUBTYPE_FRIEND), m_server.PlayerNamed("Bella").Guid());
    m_server.Settle();
    EXPECT_EQ(Topic().QueueOf(Ann())->members.size(), 1U);
    m_ann.Send(CLIENT_CUSTOMMSG_REQUEST, static_cast<int>(E_INVITE_TYPE_CLONING),
               static_cast<int>(E_INVITE_SUBTYPE_FRIEND), m_server.PlayerNamed("Bella").Guid());
    m_server.Settle();
    // The test sends no answer for Bella: the server lets a bot join by itself.
    EXPECT_EQ(Topic().QueueOf(Ann())->members.size(), 2U);
    // Drops the messages of the joining, so that the summary holds the member list alone.
    m_ann.Take(SERVER_CUSTOMMSG_CLONING);
    m_ann.Send(CLIENT_CUSTOMMSG_CLONING, static_cast<int>(SUB_CUSTOMMSG_REFRESH_CLONING_MEMBER));
    m_server.Settle();
    EXPECT_EQ(Summary(m_ann.Take(SERVER_CUSTOMMSG_CLONING)), (std::vector<std::string>{"1 ann Bella"}));

    m_ann.Send(CLIENT_CUSTOMMSG_CLONING, static_cast<int>(SUB_CUSTOMMSG_CLONING_START));
    m_server.Settle();
    m_clock.Advance(QueueTopic::StartDelay + 0.5);
    m_server.Settle();
    const standin::Match* match = m_server->GetTopic<standin::MatchTopic>().MatchOf(Ann());
    ASSERT_NE(match, nullptr);
    EXPECT_TRUE(match->Has(m_server.PlayerNamed("Bella")));
    // Every hider of a clone match wears one model.
    std::set<std::string> models;
    // Read from the server's players, bots included. The set keeps each model once, so its size is
    // the number of different models; with no hider at all it would be 0 and fail too.
    for (const standin::Player* player : match->GetStage().Players())
        if (match->CampOf(*player) == PlayerType::Hider)
            models.insert(player->Text("ModelName"));
    EXPECT_EQ(models.size(), 1U);
}

// A team plays on one side: the friend invited into the queue hides with the player who hides, where the
// match's own bots would seek first.
TEST_F(QueueTopicTest, ATeamPlaysOnOneSide)
{
    // Changed before the queue starts its match, since the match is set up from the template.
    Topic().matchTemplate.firstCamp = PlayerType::Hider;
    m_ann.Send(CLIENT_CUSTOMMSG_TEAM, static_cast<int>(SUB_CUSTOMMSG_CREATE_TEAM));
    m_server.Settle();
    const standin::Player& bella = m_server.PlayerNamed("Bella");
    m_ann.Send(CLIENT_CUSTOMMSG_REQUEST, static_cast<int>(E_INVITE_TYPE_TEAM),
               static_cast<int>(E_INVITE_SUBTYPE_FRIEND), bella.Guid());
    m_server.Settle();
    m_ann.Send(CLIENT_CUSTOMMSG_TEAM, static_cast<int>(SUB_CUSTOMMSG_START_MATCHING));
    m_server.Settle();
    m_clock.Advance(QueueTopic::StartDelay + 0.5);
    m_server.Settle();
    const standin::Match* match = m_server->GetTopic<standin::MatchTopic>().MatchOf(Ann());
    ASSERT_NE(match, nullptr);
    EXPECT_EQ(match->CampOf(Ann()), PlayerType::Hider);
    // Bella follows the side of Ann, whom she queued with; the template names no side for her.
    EXPECT_EQ(match->CampOf(bella), PlayerType::Hider);
}

TEST_F(QueueTopicTest, ABotsInvitationThatIsTakenMakesAQueueThatTheBotStarts)
{
    const standin::Player& bella = m_server.PlayerNamed("Bella");
    // No invitation is sent first in this test. For a bot, the answer alone is enough to form the
    // queue, while the same answer to a person joins nothing.
    m_bob.Send(CLIENT_CUSTOMMSG_REQUEST_ANSWER, static_cast<int>(E_INVITE_TYPE_TEAM),
               static_cast<int>(E_INVITE_SUBTYPE_FRIEND), bella.Guid(), 1);
    m_server.Settle();
    const std::vector<CustomParam> replies = m_bob.Take(SERVER_CUSTOMMSG_TEAM);
    EXPECT_EQ(Summary(replies), (std::vector<std::string>{"2", "4"}));
    EXPECT_EQ(replies[0].GetString(6), "Bella");
    ASSERT_NE(Topic().QueueOf(Bob()), nullptr);
    // The first member is the leader, so here the bot leads and Bob cannot start the match
    // himself.
    EXPECT_EQ(Topic().QueueOf(Bob())->members.front(), bella.Guid());

    // Two waits, one after the other: the bot's before it starts, then the usual one, which begins
    // only with that start. The message between them shows that the first is over.
    m_clock.Advance(QueueTopic::BotStartDelay + 0.5);
    m_server.Settle();
    EXPECT_EQ(Summary(m_bob.Take(SERVER_CUSTOMMSG_TEAM)), (std::vector<std::string>{"7"}));
    m_clock.Advance(QueueTopic::StartDelay + 0.5);
    m_server.Settle();
    EXPECT_EQ(m_bob.SceneId(), Market);
}

// A person is in one room or queue at a time.
TEST_F(QueueTopicTest, ARoomAndAQueueTakeThePlayerFromEachOther)
{
    // Neither way does Ann quit what she is in, so the server has to take her out of it when she
    // opens the other.
    standin::RoomTopic& rooms = m_server->GetTopic<standin::RoomTopic>();
    m_ann.Send(CLIENT_CUSTOMMSG_TEAM, static_cast<int>(SUB_CUSTOMMSG_CREATE_TEAM));
    m_server.Settle();
    m_ann.Send(CLIENT_CUSTOMMSG_ROOM, static_cast<int>(SUB_CUSTOMMSG_CREATE_ROOM), Market,
               static_cast<int>(HIDING_CAT_MODE_TYPICAL));
    m_server.Settle();
    EXPECT_EQ(Ann().Long("TeamID"), 0);
    EXPECT_EQ(Topic().QueueOf(Ann()), nullptr);
    ASSERT_NE(rooms.RoomOf(Ann()), nullptr);

    m_ann.Send(CLIENT_CUSTOMMSG_TEAM, static_cast<int>(SUB_CUSTOMMSG_CREATE_TEAM));
    m_server.Settle();
    EXPECT_GT(Ann().Long("TeamID"), 0);
    // The room must let her go as well, or she would be in both at once.
    EXPECT_EQ(rooms.RoomOf(Ann()), nullptr);
}

} // namespace
} // namespace tests
