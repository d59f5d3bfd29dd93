#include "client/net/KzNetObjectManager.h"
#include "client/net/wire/MatchCommands.h"
#include "client/net/wire/SocialCommands.h"
#include "client/ui/economy/MorvixParams.h"
#include "client/ui/framework/PanelManager.h"
#include "standin/Player.h"
#include "standin/match/Match.h"
#include "standin/match/MatchTopic.h"
#include "standin/topics/QueueTopic.h"
#include "tests/support/Journey.h"

#include <chrono>
#include <cmath>

namespace tests {
namespace {

using namespace std::chrono;

std::int64_t At(int hour, int minute, int second)
{
    const auto time = sys_days{2026y / December / 29} + hours(hour) + minutes(minute) + seconds(second);
    return duration_cast<milliseconds>(time.time_since_epoch()).count();
}

} // namespace

// The clone queue is locked before seven in the evening, and opens at seven for a player of level 5. A line
// of the first queue's chat is not shown in the second.
TEST_F(journey, clone)
{
    Start();
    Server()->SetNow(At(18, 59, 40));
    ReachLobby("ann", "secret");
    standin::Player& annie = Server().PlayerNamed("annie");
    annie.Set("Level", 5);
    Server()->GetTopic<standin::QueueTopic>().matchTemplate = {.sceneId = Market, .calmBots = true};

    const Locator modes = In("SelectModelPanel");
    Click(In("HobbyPanel").Calling("StartBtn"));
    WaitFor(modes.Named("clonelock"));
    // The lock says when the clone match opens, and to whom.
    EXPECT_TRUE(
        IsShown(modes.Named("clonelock").Showing("The clone match opens from 19:00 to 21:00, from level 5")));
    Picture("locked");
    Click(modes.Named("clone"));
    RunSeconds(1);
    EXPECT_TRUE(Server().Sent(CLIENT_CUSTOMMSG_CLONING).empty());
    EXPECT_FALSE(IsShown(In("MatchPanel")));

    // Seven o'clock: the lock is drawn at opening.
    RunSeconds(25);
    Click(modes.Calling("CloseThisPanel"));
    WaitForGone(modes);

    const Locator queue = In("MatchPanel");
    const auto playClone = [&](const std::string& line, const std::string& round) {
        Click(In("HobbyPanel").Calling("StartBtn"));
        WaitFor(modes.Named("clone"));
        EXPECT_FALSE(IsShown(modes.Named("clonelock")));
        Click(modes.Named("clone"));
        WaitFor(queue.Named("teamscrollview").Showing("annie"));
        EXPECT_THAT(TextOf(queue.Named("title")), Reads("Clone match"));

        // The chat window opens on the clone queue's tab, and its line comes back into the queue.
        Click(queue.Calling("OpenChatUIPanel"));
        const Locator chat = In("ChatUIPanel");
        WaitFor(chat.Calling("SelectTeamChat"));
        Fill(chat.Named("input"), line);
        Server().ForgetSent();
        Click(chat.Calling("SendMsg"));
        WaitFor(chat.Named("worldview").Showing(line));
        EXPECT_EQ(Server().Sent(CLIENT_CUSTOMMSG_CHAT)[0].GetInt(1), static_cast<int>(CHATTYPE_CLONING));
        Click(chat.Calling("CloseClick"));
        WaitForGone(chat);
        WaitFor(queue.Named("chatView").Showing("annie:"));
        EXPECT_EQ(TextOf(queue.Named("chatView").Named("msg")), line);
        RunSeconds(0.5);
        Picture("queue" + round);

        // Bots start the match when asked; the start needs no wait in the clone queue.
        Click(queue.Calling("StartMatch"));
        WaitForPanel("NewCombatPanel");
        EXPECT_FALSE(IsShown(In("GameWaitPanel")));
        EXPECT_FALSE(IsShown(queue));
        standin::MatchTopic& matches = Server()->GetTopic<standin::MatchTopic>();
        ASSERT_NE(matches.MatchOf(annie), nullptr);
        EXPECT_GT(matches.MatchOf(annie)->Number(), 100000);
        PlayToTheSettlement("annie");
        Picture("settlement" + round);
        Click(In("SettlePanel").Calling("ExitClick"));
        WaitUntil(
            "the lobby", [] { return PanelManager::IsOpen("HobbyPanel"); }, 10);
    };

    // A friend invited into the queue comes, and the leader may send it away again.
    Click(In("HobbyPanel").Calling("StartBtn"));
    WaitFor(modes.Named("clone"));
    Click(modes.Named("clone"));
    WaitFor(queue.Named("teamscrollview").Showing("annie"));
    Click(queue.Named("teamview").Row("Mira").Calling("InviteFriend"));
    WaitFor(queue.Named("teamscrollview").Row("Mira"));
    RunSeconds(0.5);
    Picture("invited");
    Click(queue.Named("teamscrollview").Row("Mira").Calling("KickOutClick"));
    WaitForGone(queue.Named("teamscrollview").Row("Mira"));
    Click(queue.Calling("CloseClick"));
    WaitFor(modes.Named("clone"));
    Click(modes.Calling("CloseThisPanel"));
    WaitForGone(modes);

    playClone("first round", "1");
    playClone("second round", "2");
}

// The friends to invite follow the record in their own order; a second real client comes by invitation and is
// sent away. Then the player joins that client's team by accepting its invitation, and is sent away in turn.
TEST_F(journey, team)
{
    Start();
    ReachLobby("ann", "secret");
    standin::Player& annie = Server().PlayerNamed("annie");
    ScriptedClient& bob = Server().Join("bob");
    const std::int64_t bobGuid = Server().PlayerNamed("bob").Guid();
    const auto befriend = [&](const std::string& name, std::int64_t guid, int state) {
        annie.AddRow("friend_rec", name, guid, 3, state, std::int64_t{0}, 1, std::string("role_model_2"), 0,
                     std::string());
    };
    befriend("Pia", 700001, 0);
    befriend("Zoe", 700002, 0);

    // The lobby also shows what the server grants, and keeps the order number of a purchase.
    annie.Send(SERVER_CUSTOMMSG_GET_ITEM, std::string("1001,50;1002,5;"));
    WaitFor(In("GetItemPanel").Showing("50"));
    WaitFor(In("GetItemPanel").Showing("5"));
    RunSeconds(0.5);
    Picture("granted");
    Click(In("GetItemPanel").Calling("SureClick").Nth(0));
    WaitForGone(In("GetItemPanel"));
    annie.Send(SERVER_CUSTOMMSG_SEND_RECHARGE_BILL, std::string("order-17"));
    RunFrames(2);
    EXPECT_EQ(MorvixParams::orderNo, "order-17");

    // The mode still to come only says so.
    Click(In("HobbyPanel").Calling("StartBtn"));
    const Locator modes = In("SelectModelPanel");
    Click(modes.Named("bianyi"));
    WaitFor(modes.Named("bianyitip"));
    Picture("soon");
    Click(modes.Named("bianyitip").Calling("CloseTipPanel").Nth(0));
    WaitForGone(modes.Named("bianyitip"));
    EXPECT_TRUE(Server().Sent(CLIENT_CUSTOMMSG_TEAM).empty());

    // The friends' count is asked of the second stage by its key, so a row under its source text is not used.
    AddDecoyUnderSourceText("onlinenum");
    Click(modes.Named("match"));
    const Locator queue = In("MatchPanel");
    const Locator friends = queue.Named("teamview");
    WaitFor(friends.Row("Zoe"));
    EXPECT_THAT(TextOf(queue.Named("onlinenum")), Reads("{0} of {1} online", {"1", "3"}));
    EXPECT_FALSE(IsShown(friends.Row("Zoe").Calling("InviteFriend")));

    // Zoe comes online and moves up to the others online; Pia, who stands between them in the record, goes.
    annie.SetCell("friend_rec", annie.FindRow("friend_rec", 1, std::int64_t{700002}), 3, 1);
    WaitFor(friends.Row("Zoe").Calling("InviteFriend"));
    EXPECT_THAT(TextOf(queue.Named("onlinenum")), Reads("{0} of {1} online", {"2", "3"}));
    EXPECT_EQ(TextOf(friends.Named("name").Nth(1)), "Zoe");
    annie.RemoveRow("friend_rec", annie.FindRow("friend_rec", 1, std::int64_t{700001}));
    WaitForGone(friends.Row("Pia"));
    EXPECT_TRUE(IsShown(friends.Row("Zoe")));
    EXPECT_THAT(TextOf(queue.Named("onlinenum")), Reads("{0} of {1} online", {"2", "2"}));

    // Bob accepts the invitation; his client is told of the leader first, and then to fetch everyone.
    befriend("bob", bobGuid, 1);
    Click(friends.Row("bob").Calling("InviteFriend"));
    RunFrames(2);
    bob.Take(SERVER_CUSTOMMSG_TEAM);
    bob.Send(CLIENT_CUSTOMMSG_REQUEST_ANSWER, static_cast<int>(E_INVITE_TYPE_TEAM),
             static_cast<int>(E_INVITE_SUBTYPE_FRIEND), annie.Guid(), 1);
    const Locator members = queue.Named("teamscrollview");
    WaitFor(members.Row("bob"));
    // A friend in the team is not offered to be invited again.
    WaitForGone(friends.Row("bob").Calling("InviteFriend"));
    RunSeconds(0.5);
    Picture("joined");
    Click(members.Row("bob").Calling("KickOutClick"));
    WaitForGone(members.Row("bob"));
    EXPECT_EQ(Server().PlayerNamed("bob").Long("TeamID"), 0);

    // Now Bob leads, and his invitation is taken from the lobby.
    Click(queue.Calling("ExitTeamClick"));
    WaitForGone(queue);
    WaitForPanel("SelectModelPanel");
    Click(In("SelectModelPanel").Calling("CloseThisPanel"));
    bob.Send(CLIENT_CUSTOMMSG_TEAM, static_cast<int>(SUB_CUSTOMMSG_CREATE_TEAM));
    bob.Send(CLIENT_CUSTOMMSG_REQUEST, static_cast<int>(E_INVITE_TYPE_TEAM),
             static_cast<int>(E_INVITE_SUBTYPE_FRIEND), annie.Guid());
    Click(In("InviteFriendPanel").Calling("AcceptClick"));
    WaitFor(members.Row("annie"));
    WaitFor(members.Row("bob").Named("host"));
    EXPECT_FALSE(IsShown(queue.Calling("StartMatch")));
    EXPECT_FALSE(IsShown(members.Calling("KickOutClick")));
    bob.Send(CLIENT_CUSTOMMSG_CHAT, static_cast<int>(CHATTYPE_TEAM), 0, std::string("hi annie"));
    WaitFor(queue.Named("chatView").Showing("hi annie"));
    // An item link stays a link; what a peer types stays as typed.
    bob.Send(CLIENT_CUSTOMMSG_CHAT, static_cast<int>(CHATTYPE_TEAM), 0, std::string("cit_7_2_Sword"));
    WaitFor(queue.Named("chatView").Showing("Sword"));
    bob.Send(CLIENT_CUSTOMMSG_CHAT, static_cast<int>(CHATTYPE_TEAM), 0, std::string("<b>bold</b>"));
    WaitFor(queue.Named("chatView").Showing("<b>bold</b>"));
    RunSeconds(0.5);
    Picture("member");

    // The chat window opens on the team's tab, with the team's lines, and answers reach the leader.
    Click(queue.Calling("OpenChatUIPanel"));
    const Locator chat = In("ChatUIPanel");
    WaitFor(chat.Named("worldview").Showing("hi annie"));
    Fill(chat.Named("input"), "hello bob");
    Server().ForgetSent();
    bob.Take(SERVER_CUSTOMMSG_CHAT);
    Click(chat.Calling("SendMsg"));
    WaitFor(chat.Named("worldview").Showing("hello bob"));
    EXPECT_EQ(Server().Sent(CLIENT_CUSTOMMSG_CHAT)[0].GetInt(1), static_cast<int>(CHATTYPE_TEAM));
    const std::vector<CustomParam> heard = bob.Take(SERVER_CUSTOMMSG_CHAT);
    ASSERT_EQ(heard.size(), 1U);
    EXPECT_EQ(heard[0].GetString(3), "hello bob");
    Click(chat.Calling("CloseClick"));
    WaitForGone(chat);
    WaitFor(queue.Named("chatView").Showing("hello bob"));
    // Past the history's thirty lines the list keeps following the newest.
    for (int line = 1; line <= 31; ++line)
        bob.Send(CLIENT_CUSTOMMSG_CHAT, static_cast<int>(CHATTYPE_TEAM), 0, fmt::format("line {}", line));
    WaitFor(queue.Named("chatView").Showing("line 31"));
    RunSeconds(1);
    const Locator chatView = queue.Named("chatView");
    const float bottom = PlaceOf(chatView, {0.5F, 0}).y;
    const float height = std::abs(PlaceOf(chatView, {0.5F, 1}).y - bottom);
    EXPECT_LT(std::abs(PlaceOf(chatView.Showing("line 31"), {0.5F, 0.5F}).y - bottom), height / 4);
    Picture("chat");

    // Sent away, the player sees the queue close by itself.
    bob.Send(CLIENT_CUSTOMMSG_TEAM, static_cast<int>(SUB_CUSTOMMSG_KICK_OFF_THE_TEAM), annie.Guid());
    WaitForGone(queue);
    EXPECT_TRUE(InLobby());
}

// The choice of mode leads into a new room, and into the form for a room's number, and each leads back.
TEST_F(journey, modes)
{
    Start();
    ReachLobby("ann", "secret");
    const Locator modes = In("SelectModelPanel");
    Click(In("HobbyPanel").Calling("StartBtn"));
    Click(modes.Named("creatRoom"));
    const Locator room = In("RoomReadyPanel");
    WaitFor(room.Named("playerView").Row("annie"));
    WaitForGone(modes);
    const std::vector<CustomParam> created = Server().Sent(CLIENT_CUSTOMMSG_ROOM);
    ASSERT_FALSE(created.empty());
    EXPECT_EQ(created[0].GetInt(1), static_cast<int>(SUB_CUSTOMMSG_CREATE_ROOM));
    EXPECT_NE(created[0].GetInt(2), 0);
    EXPECT_EQ(created[0].GetInt(3), static_cast<int>(HIDING_CAT_MODE_TYPICAL));
    Click(room.Calling("ExitRoom_Click"));
    WaitForGone(room);

    Click(modes.Named("joinRoom"));
    WaitForPanel("JoinPanel");
    WaitForGone(modes);
    Click(In("JoinPanel").Calling("CloseClick").Nth(0));
    WaitFor(modes.Named("match"));
    Click(modes.Calling("CloseThisPanel"));
    WaitForGone(modes);
    EXPECT_TRUE(InLobby());
}

} // namespace tests
