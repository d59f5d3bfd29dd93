#include "client/net/KzNetObjectManager.h"
#include "client/net/wire/SocialCommands.h"
#include "client/ui/framework/SImage.h"
#include "engine/host/Device.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/TextInput.h"
#include "standin/Player.h"
#include "standin/Server.h"
#include "standin/topics/FriendTopic.h"
#include "standin/topics/InviteTopic.h"
#include "tests/support/Journey.h"

namespace tests {

// A new role has Mira for a friend and a request from Kato; Bella is found by name and answers at once.
TEST_F(journey, friends)
{
    EnterLobby("ann", "Annie");
    OpenPanel("FriendUIPanel");
    const Locator panel = In("FriendUIPanel");
    WaitFor(panel.Row("Mira"));
    EXPECT_TRUE(IsShown(panel.Named("friendred")));
    EXPECT_THAT(TextOf(panel.Row("Mira").Named("state")), Reads("Online"));
    Picture("list");

    Fill(panel.Named("searchinput"), "Bella");
    Click(panel.Calling("SearchFriend"));
    WaitFor(panel.Named("searchtra/name"));
    EXPECT_EQ(TextOf(panel.Named("searchtra/name")), "Bella");
    EXPECT_EQ(TextOf(panel.Named("searchtra/level")), "LV.12");
    EXPECT_THAT(TextOf(panel.Named("searchtra/state")), Reads("Online"));
    EXPECT_EQ(Find<TextInput>(panel.Named("searchinput")).GetText(), "");
    RunFrames(3);
    Picture("found");
    Click(panel.Calling("AddSearchFriend"));
    WaitForGone(panel.Named("searchtra"));
    WaitFor(panel.Row("Bella"));

    // A request that arrives while the requests are open.
    Click(panel.Calling("OpenApplyFriend"));
    const Locator requests = In("ApplyFriendPanel");
    WaitFor(requests.Row("Kato"));
    const std::int64_t annie = KzNetObjectManager::MainPlayer()->GetPropLong("RGuid");
    Server().Join("bob").Send(CLIENT_CUSTOMMSG_FRIEND, static_cast<int>(CLIENT_REQ_ADD_FRIEND), annie);
    WaitFor(requests.Row("bob"));
    Picture("requests");
    Click(requests.Row("Kato").Calling("AgreeApply"));
    WaitForGone(requests.Row("Kato"));
    Click(requests.Row("bob").Calling("RefuseApply"));
    WaitForGone(requests);
    WaitFor(panel.Row("Kato"));
    EXPECT_FALSE(IsShown(panel.Named("friendred")));
    EXPECT_FALSE(IsShown(panel.Row("bob")));

    // A whisper with an emoji to Bella, chosen in the chat window, while Mira leaves the row above her and
    // comes back below and Kato's row changes; Kato, whom the window opened on, must not get it.
    Click(panel.Row("Kato").Calling("SendMessageToFriend"));
    const Locator chat = In("ChatUIPanel");
    const Locator friends = chat.Named("friendview");
    WaitFor(friends.Row("Kato").Named("select"));
    Click(friends.Row("Bella").Calling("SelectFriend"));
    WaitFor(friends.Row("Bella").Named("select"));
    standin::Player& annieThere = Server().PlayerNamed("Annie");
    standin::Player& mira = Server().PlayerNamed("Mira");
    annieThere.RemoveRow("friend_rec", annieThere.FindRow("friend_rec", 1, mira.Guid()));
    WaitForGone(friends.Row("Mira"));
    Server()->GetTopic<standin::FriendTopic>().MakeFriends(annieThere, mira);
    WaitFor(friends.Row("Mira"));
    // Kato's row is redrawn when he goes into a match; the selection stays with Bella.
    const standin::Player& kato = Server().PlayerNamed("Kato");
    annieThere.SetCell("friend_rec", annieThere.FindRow("friend_rec", 1, kato.Guid()), 3,
                       static_cast<int>(E_F_STATE_GAMING));
    WaitUntil("Kato's match", [&] {
        return testing::Value(TextOf(friends.Row("Kato").Named("state")), Reads("In a match"));
    });
    RunFrames(3);
    EXPECT_TRUE(IsShown(friends.Row("Bella").Named("select")));
    EXPECT_FALSE(IsShown(friends.Row("Kato").Named("select")));
    Fill(chat.Named("friendinput"), "Hi Bella");
    Click(chat.Calling("OpenFaceClick"));
    Click(chat.Named("faceview").Calling("CloseFaceClick").Nth(1));
    WaitForGone(chat.Named("faceview"));
    EXPECT_EQ(Find<TextInput>(chat.Named("friendinput")).GetText(), "Hi Bella.02.");
    // The field shows the face, not its code.
    RunFrames(2);
    EXPECT_EQ(Find<SImage>(chat.Named("friendinput").Named("face/picture")).SpriteName(), "emoji_02");
    Picture("emoji");
    Server().ForgetSent();
    Click(chat.Calling("SendMsgToFriend"));
    WaitUntil("the whisper", [&] { return !Server().Sent(CLIENT_CUSTOMMSG_CHAT).empty(); });
    const CustomParam whisper = Server().Sent(CLIENT_CUSTOMMSG_CHAT)[0];
    EXPECT_EQ(whisper.GetInt(1), static_cast<int>(CHATTYPE_WHISPER));
    EXPECT_EQ(whisper.GetString(3), "Hi Bella.02.");
    EXPECT_EQ(whisper.GetString(4), "Bella");
    EXPECT_EQ(Find<TextInput>(chat.Named("friendinput")).GetText(), "");
    WaitFor(chat.Named("friendchatview").Row("Bella"));
    Picture("whisper");
    // Kato has said nothing, so his pane is empty rather than still showing Bella's.
    Click(friends.Row("Kato").Calling("FriendChatClick"));
    WaitForGone(chat.Named("friendchatview").Row("Bella"));
    EXPECT_FALSE(IsShown(chat.Named("friendchatview").Row("Annie")));
    Click(chat.Calling("CloseClick"));
    WaitForGone(chat);

    Click(panel.Row("Mira").Calling("CheckFriendInfo"));
    const Locator card = In("FriendInfoPanel");
    WaitUntil("Mira's card",
              [&] { return IsShown(card.Named("name")) && TextOf(card.Named("name")) == "Mira"; });
    EXPECT_EQ(TextOf(card.Named("level")), "LV.21");
    EXPECT_EQ(TextOf(card.Named("teamname")), "-");
    EXPECT_EQ(TextOf(card.Named("time")), "0:00:00");
    EXPECT_TRUE(IsShown(card.Named("msg")));
    EXPECT_FALSE(IsShown(card.Named("addfriend")));
    RunFrames(3);
    Picture("card");

    Click(card.Calling("ReportChat"));
    const Locator report = In("ReportChatPanel");
    Click(report.Named("elite"));
    Picture("report");
    Click(report.Calling("SureSelectClick"));
    WaitForGone(report);
    WaitUntil("the report", [&] { return !Server().Sent(CLIENT_CUSTOMMSG_REPORT_CHAT).empty(); });
    ASSERT_EQ(Server().Sent(CLIENT_CUSTOMMSG_REPORT_CHAT).size(), 1U);
    EXPECT_EQ(Server().Sent(CLIENT_CUSTOMMSG_REPORT_CHAT)[0].GetString(1), "Mira");
    EXPECT_EQ(Server().Sent(CLIENT_CUSTOMMSG_REPORT_CHAT)[0].GetInt(2), static_cast<int>(report_use_bug));
    Click(card.Calling("CloseClick"));
    WaitForGone(card);

    // Two invitations from Bella, as the lobby shows them when they arrive.
    auto& invitations = Server()->GetTopic<standin::InviteTopic>();
    invitations.Invite(Server().PlayerNamed("Bella"), annieThere, static_cast<int>(E_INVITE_TYPE_ROOM));
    invitations.Invite(Server().PlayerNamed("Bella"), annieThere, static_cast<int>(E_INVITE_TYPE_CLONING));
    RunFrames(2);
    OpenPanel("InviteFriendPanel");
    const Locator invite = In("InviteFriendPanel");
    WaitFor(invite.Named("scrollView").Row("Lv.12~Bella"));
    EXPECT_EQ(TextOf(invite.Named("tip")), WordingOf("invites you ") + WordingOf("into a room"));
    Click(invite.Named("scrollView").Row("Lv.12~Bella").Calling("TabClick"));
    Picture("invitations");
    Server().ForgetSent();
    Click(invite.Calling("AcceptClick"));
    WaitUntil("the clone match's card", [&] {
        return TextOf(invite.Named("tip")) == WordingOf("invites you ") + WordingOf("to a clone match");
    });
    const std::vector<CustomParam> answers = Server().Sent(CLIENT_CUSTOMMSG_REQUEST_ANSWER);
    ASSERT_EQ(answers.size(), 1U);
    EXPECT_EQ(answers[0].GetInt(1), static_cast<int>(E_INVITE_TYPE_ROOM));
    EXPECT_EQ(answers[0].GetInt(4), 1);
    EXPECT_FALSE(IsShown(invite.Named("scrollView").Row("Lv.12~Bella")));
    // Accepted, the room invitation leads into a room with Bella, which stands over the invitations until the
    // player leaves it.
    const Locator room = In("RoomReadyPanel");
    WaitFor(room.Named("playerView").Row("Bella"));
    RunFrames(3);
    Picture("room");
    Click(room.Calling("ExitRoom_Click"));
    WaitForGone(room);
    // Leaving the room goes back to the choice of mode, which the player closes.
    Click(In("SelectModelPanel").Calling("CloseThisPanel"));
    WaitForGone(In("SelectModelPanel"));
    Click(invite.Calling("RefuseClick"));
    WaitForGone(invite);

    // Cancelling forgets whom the question was about.
    Server().ForgetSent();
    Click(panel.Row("Mira").Calling("DeleteFriend"));
    const Locator question = panel.Named("deletepanel");
    WaitFor(question.Named("window"));
    EXPECT_THAT(TextOf(question.Named("message")), Reads("Remove {0} from your friends?", {"Mira"}));
    Picture("delete");
    Click(question.Calling("DeleteCancel").Named("no"));
    WaitForGone(question.Named("window"));
    EXPECT_TRUE(Server().Sent(CLIENT_CUSTOMMSG_FRIEND).empty());

    Click(panel.Row("Mira").Calling("DeleteFriend"));
    Click(question.Calling("DeleteSure"));
    WaitForGone(panel.Row("Mira"));
    EXPECT_FALSE(IsShown(question.Named("window")));
    ASSERT_EQ(Server().Sent(CLIENT_CUSTOMMSG_FRIEND).size(), 1U);
    EXPECT_EQ(Server().Sent(CLIENT_CUSTOMMSG_FRIEND)[0].GetInt(1), static_cast<int>(CLIENT_REQ_DEL_FRIEND));
}

// An invitation waiting on screen is read again when the next one comes, by then with its sender's new name.
TEST_F(journey, renamed_inviter)
{
    EnterLobby("ann", "Annie");
    standin::Player& annie = Server().PlayerNamed("Annie");
    ScriptedClient& bob = Server().Join("bob");
    bob.Send(CLIENT_CUSTOMMSG_REQUEST, static_cast<int>(E_INVITE_TYPE_ROOM),
             static_cast<int>(E_INVITE_SUBTYPE_FRIEND), annie.Guid());
    const Locator invite = In("InviteFriendPanel");
    WaitUntil("bob's invitation",
              [&] { return IsShown(invite.Named("name")) && TextOf(invite.Named("name")) == "bob"; });
    bob.Send(CLIENT_CUSTOMMSG_CHANGE_NAME, std::string("Bobby"));
    RunFrames(2);
    Server()->GetTopic<standin::InviteTopic>().Invite(Server().PlayerNamed("Bella"), annie,
                                                      static_cast<int>(E_INVITE_TYPE_CLONING));
    WaitFor(invite.Named("scrollView").Row("Lv.1~Bobby"));
    RunFrames(3);
    Picture("invitations");
}

// In Arabic a label and the value that completes it read from the right, so the value stands to its left.
TEST_F(journey, labels_and_their_values_in_arabic)
{
    m_options.device.language = LanguageOfLocale("ar");
    EnterLobby("ann", "Annie");
    const auto valueIsLeftOfLabel = [&](const Locator& value, const Locator& label) {
        return RectTransform::Of(&Find(value))->ScreenRect().max.x <=
               RectTransform::Of(&Find(label))->ScreenRect().min.x;
    };

    OpenPanel("FriendUIPanel");
    Click(In("FriendUIPanel").Row("Mira").Calling("CheckFriendInfo"));
    const Locator card = In("FriendInfoPanel");
    WaitUntil("the card", [&] { return TextOf(card.Named("name")) == "Mira"; });
    EXPECT_TRUE(valueIsLeftOfLabel(card.Named("id"), card.Showing("ID:")));
    Picture("card");
    Click(card.Calling("CloseClick"));
    Click(In("FriendUIPanel").Calling("CloseClick"));

    OpenPanel("MessagePanel");
    const Locator mail = In("MessagePanel");
    Click(mail.Calling("ReadMessage"));
    WaitFor(mail.Named("letter/name/Text"));
    EXPECT_TRUE(
        valueIsLeftOfLabel(mail.Named("letter/name/Text"), mail.Named("letter/name").Showing("From:")));
    Picture("letter");
}

} // namespace tests
