#include "client/config/ConfigManager.h"
#include "client/config/MatchTables.h"
#include "client/net/KzNetObjectManager.h"
#include "client/net/NetworkManager.h"
#include "client/net/wire/MatchCommands.h"
#include "client/net/wire/SocialCommands.h"
#include "client/ui/framework/ChatScrollView.h"
#include "client/ui/framework/PanelManager.h"
#include "client/ui/lobby/RoomReadyPanel.h"
#include "client/ui/social/ChatModuleManager.h"
#include "standin/Player.h"
#include "standin/match/Match.h"
#include "standin/match/MatchTopic.h"
#include "standin/topics/ChatTopic.h"
#include "standin/topics/FriendTopic.h"
#include "standin/topics/RoomTopic.h"
#include "tests/support/Journey.h"

#include <fmt/format.h>

namespace tests {
namespace {

// The requests of that kind that the real client has sent to the room.
std::vector<CustomParam> Requests(const TestServer& server, ClientRoom_ChildMsg command)
{
    std::vector<CustomParam> requests = server.Sent(CLIENT_CUSTOMMSG_ROOM);
    std::erase_if(requests,
                  [&](const CustomParam& request) { return request.GetInt(1) != static_cast<int>(command); });
    return requests;
}

RoomReadyPanel& Panel()
{
    return *PanelManager::GetPanel<RoomReadyPanel>("RoomReadyPanel");
}

} // namespace

// Joined by number as a member, and by an invitation; then a room of one's own: a second player joins by
// number, quick map and mode changes settle, the chat runs past its 30 lines, a kick and a rejoin, a bot
// invited, and the start into a match that bots fill up.
TEST_F(journey, room)
{
    const Locator panel = In("RoomReadyPanel");
    const Locator members = panel.Named("playerView");
    const auto request = [&](ScriptedClient& client, ClientRoom_ChildMsg command, auto... values) {
        client.Send(CLIENT_CUSTOMMSG_ROOM, static_cast<int>(command), values...);
        RunFrames(2);
    };
    // A scripted client answers the notice of a new member as the room's panel does.
    const auto answerNotices = [&](ScriptedClient& client) {
        for (const CustomParam& message : client.Take(SERVER_CUSTOMMSG_ROOM))
            if (message.GetInt(1) == static_cast<int>(SUB_SERVERMSG_NOTICE_REFRESH_MEMBER))
                request(client, SUB_CUSTOMMSG_REFRESH_MEMBER_LIST);
    };
    const auto roomNumberOf = [&](std::string_view name) {
        return Server().PlayerNamed(name).Long("RoomID");
    };
    const auto roomOf = [&](std::string_view name) -> const standin::RoomTopic::Room& {
        const auto* room = Server()->GetTopic<standin::RoomTopic>().RoomOf(Server().PlayerNamed(name));
        if (!room)
            throw std::runtime_error(std::string(name) + " is in no room");
        return *room;
    };

    EnterLobby("ann", "Annie");
    // The friends' count and the modes are asked of the second stage by their keys, so rows under their
    // source texts are not used.
    for (const std::string_view key : {"onlinenum", "mode_classic", "mode_clone"})
        AddDecoyUnderSourceText(key);
    ScriptedClient& bob = Server().Join("bob");
    request(bob, SUB_CUSTOMMSG_CREATE_ROOM, Office, static_cast<int>(HIDING_CAT_MODE_CLONING));
    const std::string bobs = std::to_string(roomNumberOf("bob"));
    ASSERT_EQ(bobs.size(), 4U);

    // The number pad takes four digits at most, and forgets a half-typed number when it opens again.
    OpenPanel("JoinPanel");
    const Locator pad = In("JoinPanel");
    Click(pad.Named("key7"));
    Click(pad.Calling("CloseClick"));
    WaitForGone(pad);
    OpenPanel("JoinPanel");
    EXPECT_EQ(Texts(pad.Named("nametra")), std::vector<std::string>{});
    Click(pad.Calling("SureClick"));
    Click(pad.Calling("CancleClick"));
    EXPECT_TRUE(IsShown(pad));
    for (const char digit : bobs)
        Click(pad.Named(std::string("key") + digit));
    Click(pad.Named(bobs[0] == '9' ? "key1" : "key9"));
    Click(pad.Calling("CancleClick"));
    Click(pad.Named(std::string("key") + bobs.back()));
    EXPECT_EQ(TextOf(pad.Named("nametra")), fmt::format("{} {} {} {}", bobs[0], bobs[1], bobs[2], bobs[3]));
    // The keyboard types too: backspace takes the last digit back and its own key puts it in again.
    Press(Key::Backspace);
    EXPECT_EQ(Texts(pad.Named("nametra")).size(), 3U);
    const char last = bobs.back();
    Press(last == '0' ? Key::Digit0 : static_cast<Key>(static_cast<int>(Key::Digit1) + last - '1'));
    EXPECT_EQ(TextOf(pad.Named("nametra")), fmt::format("{} {} {} {}", bobs[0], bobs[1], bobs[2], bobs[3]));
    Picture("pad");
    Click(pad.Calling("SureClick"));
    WaitForGone(pad);
    WaitUntil("the join", [&] { return !Requests(Server(), SUB_CUSTOMMSG_JOIN_ROOM).empty(); });
    EXPECT_EQ(Requests(Server(), SUB_CUSTOMMSG_JOIN_ROOM).size(), 1U);
    EXPECT_EQ(std::to_string(Requests(Server(), SUB_CUSTOMMSG_JOIN_ROOM)[0].GetLong(2)), bobs);

    // A member sees the leader's choices and has none of its own.
    WaitFor(members.Row("Annie"));
    WaitFor(members.Row("bob"));
    EXPECT_EQ(TextOf(panel.Named("roomid")), bobs);
    EXPECT_EQ(TextOf(panel.Named("playernum")), "(2/8)");
    EXPECT_THAT(TextOf(panel.Named("modeselect")), Reads("Clone match"));
    EXPECT_THAT(TextOf(panel.Named("mapname")), Reads("Sky Office"));
    EXPECT_FALSE(IsShown(panel.Named("startbtn")));
    EXPECT_FALSE(IsShown(panel.Named("left")));
    EXPECT_FALSE(IsShown(members.Row("bob").Named("kicktra")));
    // The leader's quick changes arrive together; the member's panel follows each, answers each change of its
    // mode with a request that the server drops or puts right, and settles on the last.
    for (const int scene : {Market, Office, Market})
        bob.Send(CLIENT_CUSTOMMSG_ROOM, static_cast<int>(SUB_CUSTOMMSG_CHOOSE_MAP), scene);
    for (const auto mode : {HIDING_CAT_MODE_TYPICAL, HIDING_CAT_MODE_CLONING, HIDING_CAT_MODE_TYPICAL})
        bob.Send(CLIENT_CUSTOMMSG_ROOM, static_cast<int>(SUB_CUSTOMMSG_CHOOSE_MODE), static_cast<int>(mode));
    RunSeconds(1);
    EXPECT_EQ(Requests(Server(), SUB_CUSTOMMSG_CHOOSE_MODE).size(), 3U);
    EXPECT_TRUE(Requests(Server(), SUB_CUSTOMMSG_CHOOSE_MAP).empty());
    Server().ForgetSent();
    RunSeconds(2);
    EXPECT_TRUE(Server().Sent(CLIENT_CUSTOMMSG_ROOM).empty());
    EXPECT_THAT(TextOf(panel.Named("mapname")), Reads("Garden Market"));
    EXPECT_EQ(TextOf(panel.Named("mapnum")), "2/2");
    EXPECT_THAT(TextOf(panel.Named("modeselect")), Reads("Classic"));
    EXPECT_EQ(roomOf("bob").mode, HIDING_CAT_MODE_TYPICAL);
    RunFrames(3);
    Picture("member");
    Click(panel.Calling("ExitRoom_Click"));
    WaitForGone(panel);
    WaitUntil("the leaving", [&] { return roomNumberOf("Annie") == 0; });
    EXPECT_EQ(roomOf("bob").members.size(), 1U);

    // Bob's invitation, accepted as the lobby shows it, leads into his room.
    const std::int64_t annie = KzNetObjectManager::MainPlayer()->GetPropLong("RGuid");
    bob.Send(CLIENT_CUSTOMMSG_REQUEST, static_cast<int>(E_INVITE_TYPE_ROOM),
             static_cast<int>(E_INVITE_SUBTYPE_FRIEND), annie);
    RunFrames(2);
    OpenPanel("InviteFriendPanel");
    WaitFor(In("InviteFriendPanel").Calling("AcceptClick"));
    // One invitation needs no list beside its card.
    EXPECT_FALSE(IsShown(In("InviteFriendPanel").Named("scrollView")));
    RunFrames(3);
    Picture("invitation");
    Click(In("InviteFriendPanel").Calling("AcceptClick"));
    WaitForGone(In("InviteFriendPanel"));
    WaitFor(members.Row("Annie"));
    EXPECT_EQ(std::to_string(roomNumberOf("Annie")), bobs);
    RunFrames(3);
    Picture("invited");
    Click(panel.Calling("ExitRoom_Click"));
    WaitForGone(panel);

    // A room of Annie's own, asked for as the mode choice asks; at once she asks for a map of her drawing.
    Server().ForgetSent();
    NetworkManager::SendCustom(CLIENT_CUSTOMMSG_ROOM, static_cast<int>(SUB_CUSTOMMSG_CREATE_ROOM),
                               ConfigManager::Get<MapTextureCfgLoader>()->GetRandomScenId(),
                               static_cast<int>(HIDING_CAT_MODE_TYPICAL));
    WaitFor(members.Row("Annie"));
    const std::int64_t number = roomNumberOf("Annie");
    EXPECT_TRUE(IsShown(panel.Named("startbtn")));
    EXPECT_TRUE(IsShown(panel.Named("left")));
    EXPECT_TRUE(IsShown(panel.Named("right")));
    EXPECT_EQ(TextOf(panel.Named("playernum")), "(1/8)");
    WaitUntil("the drawn map", [&] { return Requests(Server(), SUB_CUSTOMMSG_CHOOSE_MAP).size() == 1; });

    request(bob, SUB_CUSTOMMSG_JOIN_ROOM, number);
    answerNotices(bob);
    WaitFor(members.Row("bob"));
    EXPECT_EQ(TextOf(panel.Named("playernum")), "(2/8)");
    EXPECT_TRUE(IsShown(members.Row("bob").Named("kicktra")));
    EXPECT_FALSE(IsShown(members.Row("Annie").Named("kicktra")));
    EXPECT_THAT(TextOf(members.Row("Annie").Named("prop")), Reads("Leader"));

    // Quick changes settle on what the leader shows: the member's panel is told of each, the leader's of
    // none, which would answer each with a request of its own.
    bob.Take(SERVER_CUSTOMMSG_ROOM);
    const int first = Panel().MapIndex();
    const Locator next = panel.Calling("Left_Click");
    const Locator back = panel.Calling("Right_Click");
    for (const Locator& arrow : first == 0 ? std::vector{next, back, next} : std::vector{back, next, back})
        Click(arrow);
    Click(panel.Named("modeselect"));
    Click(panel.Showing("Clone match"));
    Click(panel.Named("modeselect"));
    Click(panel.Showing("Classic"));
    Click(panel.Named("modeselect"));
    Click(panel.Showing("Clone match"));
    RunSeconds(1);
    Server().ForgetSent();
    RunSeconds(2);
    EXPECT_TRUE(Server().Sent(CLIENT_CUSTOMMSG_ROOM).empty());
    const int shown = ConfigManager::Get<MapTextureCfgLoader>()->GetSceneId(Panel().MapIndex());
    EXPECT_NE(Panel().MapIndex(), first);
    EXPECT_EQ(roomOf("Annie").sceneId, shown);
    EXPECT_EQ(roomOf("Annie").mode, HIDING_CAT_MODE_CLONING);
    const std::vector<CustomParam> pushes = bob.Take(SERVER_CUSTOMMSG_ROOM);
    ASSERT_EQ(pushes.size(), 6U);
    EXPECT_EQ(pushes[2].GetInt(2), shown);
    EXPECT_EQ(pushes[5].GetInt(2), static_cast<int>(HIDING_CAT_MODE_CLONING));
    // At either end, the arrow that leads on does nothing.
    Click(Panel().MapIndex() == 0 ? back : next);
    RunFrames(2);
    EXPECT_TRUE(Server().Sent(CLIENT_CUSTOMMSG_ROOM).empty());
    // The member's wish is not the leader's: its panel is put right, and nothing bounces.
    request(bob, SUB_CUSTOMMSG_CHOOSE_MODE, static_cast<int>(HIDING_CAT_MODE_TYPICAL));
    RunSeconds(1);
    EXPECT_THAT(TextOf(panel.Named("modeselect")), Reads("Clone match"));
    EXPECT_EQ(roomOf("Annie").mode, HIDING_CAT_MODE_CLONING);
    RunFrames(3);
    Picture("leader");
    // The arrow that points back steps back, and the one that points on steps on.
    const int before = Panel().MapIndex();
    Click(panel.Named(before == 0 ? "right" : "left"));
    EXPECT_EQ(Panel().MapIndex(), before == 0 ? 1 : before - 1);
    Click(panel.Named(before == 0 ? "left" : "right"));
    EXPECT_EQ(Panel().MapIndex(), before);
    RunSeconds(1);
    EXPECT_EQ(roomOf("Annie").sceneId, shown);

    // The newest line of the world's chat shows below the room's.
    Server()->GetTopic<standin::ChatTopic>().SayToWorld(Server().PlayerNamed("Mira"), "Anyone for a round?");
    WaitUntil("the world's line",
              [&] { return TextOf(panel.Named("inputtext")) == "Mira:Anyone for a round?"; });

    // The room's chat keeps its newest 30 lines; Annie's own line goes through the chat window's room tab.
    for (int line = 1; line <= 34; ++line) {
        bob.Send(CLIENT_CUSTOMMSG_CHAT, static_cast<int>(CHATTYPE_ROOM), 0, fmt::format("line {}", line));
        RunFrames(1);
    }
    WaitFor(panel.Named("chatview").Showing("line 34"));
    EXPECT_EQ(ChatModuleManager::GetTeamData()->size(), 30U);
    EXPECT_EQ(Find<ChatScrollView>(panel.Named("chatview")).TotalCount(), 30);
    EXPECT_FALSE(IsShown(panel.Named("chatview").Showing("line 4")));
    Click(panel.Calling("OpenChatPanel"));
    const Locator chat = In("ChatUIPanel");
    Fill(chat.Named("input"), "ready when you are");
    Click(chat.Calling("SendMsg"));
    WaitFor(chat.Showing("ready when you are"));
    Picture("chat-window");
    Click(chat.Calling("CloseClick"));
    WaitForGone(chat);
    WaitFor(panel.Named("chatview").Showing("ready when you are"));
    EXPECT_EQ(bob.Take(SERVER_CUSTOMMSG_CHAT).back().GetString(3), "ready when you are");
    RunFrames(3);
    Picture("chat");

    // The friends follow the record, those online first: of two added, Kato is in a match and sorts below
    // Bella, and removing his row takes his entry, not the one at his row's place.
    standin::Player& annieThere = Server().PlayerNamed("Annie");
    const standin::Player& kato = Server().PlayerNamed("Kato");
    auto& friends = Server()->GetTopic<standin::FriendTopic>();
    friends.MakeFriends(annieThere, Server().PlayerNamed("Kato"));
    friends.MakeFriends(annieThere, Server().PlayerNamed("Bella"));
    WaitFor(panel.Named("teamview").Row("Bella"));
    annieThere.SetCell("friend_rec", annieThere.FindRow("friend_rec", 1, kato.Guid()), 3,
                       static_cast<int>(E_F_STATE_GAMING));
    WaitUntil("Kato's match", [&] {
        return testing::Value(TextOf(panel.Named("onlinenum")), Reads("{0} of {1} online", {"2", "3"}));
    });
    EXPECT_EQ(Texts(panel.Named("teamview").Named("name")),
              (std::vector<std::string>{"Mira", "Bella", "Kato"}));
    EXPECT_FALSE(IsShown(panel.Named("teamview").Row("Kato").Named("invite")));
    RunFrames(3);
    Picture("friends");
    annieThere.RemoveRow("friend_rec", annieThere.FindRow("friend_rec", 1, kato.Guid()));
    WaitForGone(panel.Named("teamview").Row("Kato"));
    EXPECT_TRUE(IsShown(panel.Named("teamview").Row("Bella")));
    EXPECT_THAT(TextOf(panel.Named("onlinenum")), Reads("{0} of {1} online", {"2", "2"}));

    // A kick closes Bob's room; he comes back by the number. Mira, a friend, comes when she is invited.
    Click(members.Row("bob").Calling("KickOut_Click"));
    WaitForGone(members.Row("bob"));
    EXPECT_EQ(roomNumberOf("bob"), 0);
    request(bob, SUB_CUSTOMMSG_JOIN_ROOM, number);
    answerNotices(bob);
    WaitFor(members.Row("bob"));
    Click(panel.Named("teamview").Row("Mira").Calling("InviteFriend"));
    WaitFor(members.Row("Mira"));
    WaitForGone(panel.Named("teamview").Row("Mira").Named("invite"));
    EXPECT_EQ(TextOf(panel.Named("playernum")), "(3/8)");
    RunFrames(3);
    Picture("members");

    // The start closes the room on every screen and takes everyone, with bots in the empty places, into a
    // match that carries the room's number.
    Click(panel.Calling("StartGame_Click"));
    WaitForGone(panel);
    WaitForPanel("NewCombatPanel");
    EXPECT_EQ(KzNetObjectManager::Scene()->GetPropLong("RoomID"), number);
    EXPECT_EQ(KzNetObjectManager::Scene()->GetPropInt("AliveHiderNum") +
                  KzNetObjectManager::Scene()->GetPropInt("AliveSeekerNum"),
              standin::RoomTopic::MaxMembers);
    EXPECT_EQ(bob.SceneId(), shown);
    RunSeconds(1);
    Picture("match");

    // After the match the room is there again, with its number and its people.
    PlayToTheSettlement("Annie");
    Click(In("SettlePanel").Calling("ExitClick"));
    WaitFor(members.Row("Annie"));
    WaitFor(members.Row("Mira"));
    EXPECT_EQ(TextOf(panel.Named("roomid")), std::to_string(number));
    RunFrames(3);
    Picture("again");
}

} // namespace tests
