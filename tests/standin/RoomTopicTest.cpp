#include "standin/topics/RoomTopic.h"

#include "client/net/wire/MatchCommands.h"
#include "client/net/wire/SocialCommands.h"
#include "standin/Player.h"
#include "standin/match/Match.h"
#include "standin/match/MatchTopic.h"
#include "standin/topics/InviteTopic.h"
#include "tests/support/Maps.h"
#include "tests/support/TestLog.h"
#include "tests/support/TestServer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tests {
namespace {

using standin::RoomTopic;
using testing::ElementsAre;
using testing::IsEmpty;

class RoomTopicTest : public testing::Test {
protected:
    template <class... Values>
    void Room(ScriptedClient& client, ClientRoom_ChildMsg command, const Values&... values)
    {
        client.Send(CLIENT_CUSTOMMSG_ROOM, static_cast<int>(command), values...);
        m_server.Settle();
    }

    // Ann's room, which Bob has joined; what they were told on the way is taken.
    std::int64_t OpenRoomWithBob()
    {
        Room(m_ann, SUB_CUSTOMMSG_CREATE_ROOM, Office, static_cast<int>(HIDING_CAT_MODE_TYPICAL));
        const std::int64_t number = Player("ann").Long("RoomID");
        Room(m_bob, SUB_CUSTOMMSG_JOIN_ROOM, number);
        m_ann.Take(SERVER_CUSTOMMSG_ROOM);
        m_bob.Take(SERVER_CUSTOMMSG_ROOM);
        return number;
    }

    // The sub-commands of the room messages since the last call, and the first argument after each.
    static std::vector<std::pair<int, int>> Told(ScriptedClient& client)
    {
        std::vector<std::pair<int, int>> told;
        for (const CustomParam& message : client.Take(SERVER_CUSTOMMSG_ROOM))
            told.emplace_back(message.GetInt(1), message.GetInt(2));
        return told;
    }

    standin::Player& Player(std::string_view name) { return m_server.PlayerNamed(name); }
    const RoomTopic::Room* RoomOf(std::string_view name)
    {
        return m_server->GetTopic<RoomTopic>().RoomOf(Player(name));
    }

    TestLog m_log;
    ManualClock m_clock;
    TestServer m_server{m_clock};
    ScriptedClient& m_ann = m_server.Join("ann");
    ScriptedClient& m_bob = m_server.Join("bob");
};

constexpr int Basic = static_cast<int>(SUB_SERVERMSG_BASIC_ROOM_INFO);
constexpr int Notice = static_cast<int>(SUB_SERVERMSG_NOTICE_REFRESH_MEMBER);
constexpr int Members = static_cast<int>(SUB_SERVERMSG_REFRESH_MEMBER);
constexpr int MapPush = static_cast<int>(SUB_SERVERMSG_REFRESH_ROOM_MAP);
constexpr int ModePush = static_cast<int>(SUB_SERVERMSG_REFRESH_ROOM_MODE);

// The leader's first reply carries the room and the leader; a joiner gets the same and then the notice that
// makes it ask for the list, which lists the leader first.
TEST_F(RoomTopicTest, CreatingAndJoiningByNumber)
{
    Room(m_ann, SUB_CUSTOMMSG_CREATE_ROOM, Market, static_cast<int>(HIDING_CAT_MODE_CLONING));
    const std::vector<CustomParam> created = m_ann.Take(SERVER_CUSTOMMSG_ROOM);
    ASSERT_EQ(created.size(), 1U);
    const std::int64_t number = created[0].GetLong(2);
    EXPECT_GE(number, 1000);
    EXPECT_LT(number, 10000);
    EXPECT_EQ(Player("ann").Long("RoomID"), number);
    EXPECT_EQ(created[0].GetInt(3), Market);
    EXPECT_EQ(created[0].GetInt(4), static_cast<int>(HIDING_CAT_MODE_CLONING));
    EXPECT_EQ(created[0].GetInt(6), RoomTopic::MaxMembers);
    EXPECT_EQ(created[0].GetLong(7), Player("ann").Guid());
    EXPECT_EQ(created[0].GetString(8), "ann");

    Room(m_bob, SUB_CUSTOMMSG_JOIN_ROOM, std::int64_t{number + 1});
    EXPECT_THAT(Told(m_bob), IsEmpty());
    EXPECT_EQ(Player("bob").Long("RoomID"), 0);

    Room(m_bob, SUB_CUSTOMMSG_JOIN_ROOM, number);
    const std::vector<CustomParam> joined = m_bob.Take(SERVER_CUSTOMMSG_ROOM);
    ASSERT_EQ(joined.size(), 2U);
    EXPECT_EQ(joined[0].GetInt(1), Basic);
    EXPECT_EQ(joined[0].GetLong(7), Player("ann").Guid());
    EXPECT_EQ(joined[1].GetInt(1), Notice);
    EXPECT_THAT(Told(m_ann), ElementsAre(std::pair{Notice, 0}));

    Room(m_bob, SUB_CUSTOMMSG_REFRESH_MEMBER_LIST);
    const std::vector<CustomParam> list = m_bob.Take(SERVER_CUSTOMMSG_ROOM);
    ASSERT_EQ(list.size(), 1U);
    ASSERT_EQ(list[0].Count(), 3 + 2 * 6);
    EXPECT_EQ(list[0].GetString(4), "ann");
    EXPECT_EQ(list[0].GetInt(5), 1);
    EXPECT_EQ(list[0].GetString(10), "bob");
    EXPECT_EQ(list[0].GetInt(11), 2);
}

// The leader is never sent its own choices back, and only its choices count: a member's mode request is
// answered with the room's mode, and one that changes nothing is dropped, so that no two panels can keep
// each other busy.
TEST_F(RoomTopicTest, OnlyTheLeaderChoosesAndIsNeverEchoed)
{
    OpenRoomWithBob();
    const auto typical = static_cast<int>(HIDING_CAT_MODE_TYPICAL);
    const auto cloning = static_cast<int>(HIDING_CAT_MODE_CLONING);
    struct Case {
        const char* what;
        bool byLeader;
        ClientRoom_ChildMsg command;
        int value;
        std::vector<std::pair<int, int>> toAnn, toBob;
        int scene, mode;
    };
    const Case cases[] = {
        {"the leader's map",
         true,
         SUB_CUSTOMMSG_CHOOSE_MAP,
         Market,
         {},
         {{MapPush, Market}},
         Market,
         typical},
        {"the same map again", true, SUB_CUSTOMMSG_CHOOSE_MAP, Market, {}, {}, Market, typical},
        {"a member's map", false, SUB_CUSTOMMSG_CHOOSE_MAP, Office, {}, {}, Market, typical},
        {"the lobby is no map", true, SUB_CUSTOMMSG_CHOOSE_MAP, 1, {}, {}, Market, typical},
        {"the mode it has", true, SUB_CUSTOMMSG_CHOOSE_MODE, typical, {}, {}, Market, typical},
        {"a member's mode",
         false,
         SUB_CUSTOMMSG_CHOOSE_MODE,
         cloning,
         {},
         {{ModePush, typical}},
         Market,
         typical},
        {"the leader's mode",
         true,
         SUB_CUSTOMMSG_CHOOSE_MODE,
         cloning,
         {},
         {{ModePush, cloning}},
         Market,
         cloning},
        {"the member's echo", false, SUB_CUSTOMMSG_CHOOSE_MODE, cloning, {}, {}, Market, cloning},
    };
    for (const Case& step : cases) {
        Room(step.byLeader ? m_ann : m_bob, step.command, step.value);
        EXPECT_EQ(Told(m_ann), step.toAnn) << step.what;
        EXPECT_EQ(Told(m_bob), step.toBob) << step.what;
        ASSERT_NE(RoomOf("ann"), nullptr);
        EXPECT_EQ(RoomOf("ann")->sceneId, step.scene) << step.what;
        EXPECT_EQ(static_cast<int>(RoomOf("ann")->mode), step.mode) << step.what;
    }
}

// A kick zeroes the member's "RoomID", which closes its panel, and it may come back by the number; when the
// leader leaves, the next member leads.
TEST_F(RoomTopicTest, KickRejoinAndLeaving)
{
    const std::int64_t number = OpenRoomWithBob();
    Room(m_bob, SUB_CUSTOMMSG_KICK_OUT_MEMBER, Player("ann").Guid());
    EXPECT_EQ(RoomOf("ann")->members.size(), 2U);

    Room(m_ann, SUB_CUSTOMMSG_KICK_OUT_MEMBER, Player("bob").Guid());
    EXPECT_EQ(Player("bob").Long("RoomID"), 0);
    EXPECT_EQ(RoomOf("bob"), nullptr);
    EXPECT_THAT(Told(m_ann), ElementsAre(std::pair{Notice, 0}));

    Room(m_bob, SUB_CUSTOMMSG_JOIN_ROOM, number);
    EXPECT_EQ(Player("bob").Long("RoomID"), number);
    Room(m_ann, SUB_CUSTOMMSG_QUIT_ROOM);
    EXPECT_EQ(Player("ann").Long("RoomID"), 0);
    ASSERT_NE(RoomOf("bob"), nullptr);
    EXPECT_EQ(RoomOf("bob")->members.front(), Player("bob").Guid());

    Room(m_bob, SUB_CUSTOMMSG_QUIT_ROOM);
    EXPECT_EQ(m_server->GetTopic<RoomTopic>().FindRoom(number), nullptr);
}

// Everyone is told that the match is coming and goes into it together, with bots in the empty places; the
// room waits for them, and each finds it again back in the lobby.
TEST_F(RoomTopicTest, TheLeaderStartsAMatchThatBotsFillUp)
{
    const std::int64_t number = OpenRoomWithBob();
    Room(m_ann, SUB_CUSTOMMSG_CHOOSE_MAP, Market);
    Room(m_bob, SUB_CUSTOMMSG_START_THE_GAME);
    EXPECT_EQ(m_bob.SceneId(), 1);

    Room(m_ann, SUB_CUSTOMMSG_START_THE_GAME);
    constexpr int Waiting = static_cast<int>(ServerRoom_ChildMsg::SUB_SERVERMSG_WAITING_START);
    EXPECT_THAT(Told(m_ann), ElementsAre(std::pair{Waiting, 0}));
    EXPECT_THAT(Told(m_bob), ElementsAre(std::pair{MapPush, Market}, std::pair{Waiting, 0}));
    for (ScriptedClient* client : {&m_ann, &m_bob}) {
        EXPECT_EQ(client->SceneId(), Market);
        EXPECT_EQ(client->Property(0, "RoomID").GetLong(), number);
        EXPECT_EQ(client->Property(0, "AliveHiderNum").GetInt() +
                      client->Property(0, "AliveSeekerNum").GetInt(),
                  RoomTopic::MaxMembers);
    }
    EXPECT_EQ(Player("ann").Long("RoomID"), 0);
    ASSERT_NE(m_server->GetTopic<RoomTopic>().FindRoom(number), nullptr);

    m_server->SendHome(Player("ann"));
    m_server.Settle();
    m_clock.Advance(RoomTopic::ReturnDelay + 0.5);
    m_server.Settle();
    EXPECT_EQ(Player("ann").Long("RoomID"), number);
    const std::vector<std::pair<int, int>> back = Told(m_ann);
    ASSERT_FALSE(back.empty());
    EXPECT_EQ(back.front().first, Basic);
    // Once only: the next visit to the lobby is not a return from the room's match.
    m_server->SendHome(Player("ann"));
    m_server.Settle();
    m_clock.Advance(RoomTopic::ReturnDelay + 0.5);
    m_server.Settle();
    EXPECT_THAT(Told(m_ann), IsEmpty());
}

// Lines of the room's chat reach its other members; the chat topic gives the speaker its own.
TEST_F(RoomTopicTest, RoomChatReachesTheMembers)
{
    OpenRoomWithBob();
    ScriptedClient& cy = m_server.Join("cy");
    m_ann.Send(CLIENT_CUSTOMMSG_CHAT, static_cast<int>(CHATTYPE_ROOM), 0, std::string("ready?"));
    m_server.Settle();
    for (ScriptedClient* client : {&m_ann, &m_bob}) {
        const std::vector<CustomParam> lines = client->Take(SERVER_CUSTOMMSG_CHAT);
        ASSERT_EQ(lines.size(), 1U);
        EXPECT_EQ(lines[0].GetInt(1), static_cast<int>(CHATTYPE_ROOM));
        EXPECT_EQ(lines[0].GetString(3), "ready?");
    }
    EXPECT_THAT(cy.Take(SERVER_CUSTOMMSG_CHAT), IsEmpty());
}

// An invited bot comes at once; a person comes on accepting; and a bot's own invitation makes a room that the
// bot leads, as one who invites does, and starts after a while.
TEST_F(RoomTopicTest, InvitationsLeadIntoTheRoom)
{
    const std::int64_t number = OpenRoomWithBob();
    Room(m_bob, SUB_CUSTOMMSG_QUIT_ROOM);
    const auto room = static_cast<int>(E_INVITE_TYPE_ROOM);
    const auto friendly = static_cast<int>(E_INVITE_SUBTYPE_FRIEND);
    m_ann.Send(CLIENT_CUSTOMMSG_REQUEST, room, friendly, Player("Bella").Guid());
    m_ann.Send(CLIENT_CUSTOMMSG_REQUEST, room, friendly, Player("bob").Guid());
    m_server.Settle();
    EXPECT_EQ(Player("Bella").Long("RoomID"), number);
    EXPECT_EQ(Player("bob").Long("RoomID"), 0);
    m_bob.Send(CLIENT_CUSTOMMSG_REQUEST_ANSWER, room, friendly, Player("ann").Guid(), 1);
    m_server.Settle();
    EXPECT_EQ(Player("bob").Long("RoomID"), number);
    EXPECT_EQ(RoomOf("ann")->members.size(), 3U);
    // Bella came before Bob, but a bot cannot lead.
    Room(m_ann, SUB_CUSTOMMSG_QUIT_ROOM);
    EXPECT_EQ(RoomOf("bob")->members.front(), Player("bob").Guid());
    Room(m_bob, SUB_CUSTOMMSG_QUIT_ROOM);
    EXPECT_EQ(m_server->GetTopic<RoomTopic>().FindRoom(number), nullptr);
    EXPECT_EQ(Player("Bella").Long("RoomID"), 0);
    m_server->GetTopic<standin::InviteTopic>().Invite(Player("Mira"), Player("ann"), room);
    m_server.Settle();
    m_ann.Take(SERVER_CUSTOMMSG_ROOM);
    m_ann.Send(CLIENT_CUSTOMMSG_REQUEST_ANSWER, room, friendly, Player("Mira").Guid(), 1);
    m_server.Settle();
    const std::vector<CustomParam> opened = m_ann.Take(SERVER_CUSTOMMSG_ROOM);
    ASSERT_FALSE(opened.empty());
    EXPECT_EQ(opened[0].GetInt(1), Basic);
    EXPECT_EQ(opened[0].GetLong(7), Player("Mira").Guid());
    ASSERT_NE(RoomOf("Mira"), nullptr);
    EXPECT_EQ(RoomOf("Mira"), RoomOf("ann"));
    EXPECT_EQ(RoomOf("ann")->members.front(), Player("Mira").Guid());
    m_clock.Advance(RoomTopic::BotStartDelay + 0.5);
    m_server.Settle();
    EXPECT_NE(m_server->GetTopic<standin::MatchTopic>().MatchOf(Player("ann")), nullptr);
}

} // namespace
} // namespace tests
