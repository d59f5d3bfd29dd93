#include "client/net/wire/SocialCommands.h"
#include "client/ui/framework/PanelManager.h"
#include "client/ui/social/ChatControl.h"
#include "engine/ui/text/TextInput.h"
#include "standin/Server.h"
#include "standin/topics/ChatTopic.h"
#include "tests/support/Journey.h"

#include <fmt/format.h>

#include <algorithm>

namespace tests {

// The world pane under a stream of lines, older lines on a pull, and the input's limit.
TEST_F(journey, chat)
{
    EnterLobby("ann", "Annie");
    Click(In("HobbyPanel").Calling("OpenChatPanel"));
    SkipAdvertIfShown();
    const Locator chat = In("ChatUIPanel");
    WaitFor(chat.Named("worldview"));
    auto& world = Server()->GetTopic<standin::ChatTopic>();
    const standin::Player& mira = Server().PlayerNamed("Mira");
    const auto& pane = Find<client::ChatControl>(chat.Named("worldview"));
    // Before anyone speaks the pane says so, and the first line takes the word's place.
    const Locator nobody = chat.Named("worldview").Showing("Nobody has said anything yet");
    WaitFor(nobody);
    Picture("empty");

    // A full history keeps its cells; one line more drops the oldest, and the pane follows the newest.
    for (int line = 1; line <= 31; ++line) {
        world.SayToWorld(mira, fmt::format("line {}", line));
        RunFrames(1);
        ASSERT_FALSE(IsShown(nobody));
    }
    WaitFor(chat.Named("worldview").Showing("line 31"));
    EXPECT_EQ(pane.TotalCount(), 30);
    EXPECT_EQ(pane.ItemTypeEnd(), 29);
    EXPECT_LE(pane.CellCount(), 30);
    EXPECT_FALSE(IsShown(chat.Named("worldview").Showing("line 1")));
    Picture("world");

    // Opened again, the pane draws only what fills it, and a pull down shows five older lines.
    Click(chat.Calling("CloseClick"));
    WaitForGone(chat);
    Click(In("HobbyPanel").Calling("OpenChatPanel"));
    SkipAdvertIfShown();
    WaitFor(chat.Named("worldview").Showing("line 31"));
    RunFrames(2);
    const int before = pane.CellCount();
    const int start = pane.ItemTypeStart();
    ASSERT_GE(start, 5);
    DragAt(PlaceOf(chat.Named("worldview"), {0.5f, 0.6f}), PlaceOf(chat.Named("worldview"), {0.5f, 0.02f}));
    RunFrames(3);
    EXPECT_EQ(pane.ItemTypeStart(), start - 5);
    EXPECT_EQ(pane.CellCount(), before + 5);

    // Limits count 16-bit units and cut between characters: the emoji at the end takes two.
    std::string long_text;
    for (int i = 0; i < 29; ++i)
        long_text += "あ";
    Fill(chat.Named("input"), long_text + "😀");
    WaitForText("At most 30 characters");
    const auto& input = Find<TextInput>(chat.Named("input"));
    EXPECT_EQ(input.GetText(), long_text);
    // Each key past the limit is cut again, under the one notice already up.
    for (int key = 0; key < 3; ++key)
        Type("あ");
    RunFrames(2);
    EXPECT_EQ(input.GetText(), long_text + "あ");
    EXPECT_EQ(std::ranges::count(Texts(), WordingOf("At most 30 characters")), 1);
    Fill(chat.Named("input"), long_text);
    // An emoji code that would pass the limit is refused, and the picker closes.
    Click(chat.Calling("OpenFaceClick"));
    RunFrames(3);
    Picture("faces");
    Click(chat.Named("faceview").Calling("CloseFaceClick").Nth(0));
    WaitForGone(chat.Named("faceview"));
    EXPECT_EQ(input.GetText(), long_text);

    // A face picked into the field stays whole: what is typed inside it goes after it, and one key takes it.
    const auto pickFace = [&] {
        Fill(chat.Named("input"), "hi");
        Click(chat.Calling("OpenFaceClick"));
        Click(chat.Named("faceview").Calling("CloseFaceClick").Nth(0));
        WaitForGone(chat.Named("faceview"));
        EXPECT_EQ(input.GetText(), "hi.01.");
        Click(chat.Named("input"));
    };
    // Its picture covers the code's letters for as long as the code is there.
    const Locator face = chat.Named("input").Named("face");
    pickFace();
    RunFrames(1);
    EXPECT_TRUE(IsShown(face));
    const float faceAt = PlaceOf(face).x;
    Press(Key::Left);
    Press(Key::Left);
    Type("x");
    EXPECT_EQ(input.GetText(), "hi.01.x");
    Press(Key::Home);
    Type("o");
    RunFrames(1);
    EXPECT_GT(PlaceOf(face).x, faceAt);
    pickFace();
    Press(Key::Backspace);
    EXPECT_EQ(input.GetText(), "hi");
    RunFrames(1);
    EXPECT_FALSE(IsShown(face));

    Fill(chat.Named("input"), "hello");
    Server().ForgetSent();
    Click(chat.Calling("SendMsg"));
    WaitUntil("the line", [&] { return !Server().Sent(CLIENT_CUSTOMMSG_CHAT).empty(); });
    EXPECT_EQ(Server().Sent(CLIENT_CUSTOMMSG_CHAT)[0].GetInt(1), static_cast<int>(CHATTYPE_WORLD));
    EXPECT_EQ(Server().Sent(CLIENT_CUSTOMMSG_CHAT)[0].GetString(3), "hello");
    WaitFor(chat.Named("worldview").Showing("hello"));
    EXPECT_EQ(input.GetText(), "");

    // From a room the window shows the room's tab, whose lines go out on the room's channel.
    Click(chat.Calling("CloseClick"));
    WaitForGone(chat);
    client::PanelManager::OpenPanel("ChatUIPanel", client::UILAYER::NORMAL, 4);
    WaitFor(chat.Calling("SelectTeamChat"));
    EXPECT_FALSE(IsShown(chat.Named("worldview").Showing("hello")));
    EXPECT_TRUE(IsShown(nobody));
    Fill(chat.Named("input"), "ready?");
    Server().ForgetSent();
    Click(chat.Calling("SendMsg"));
    WaitFor(chat.Named("worldview").Showing("ready?"));
    EXPECT_EQ(Server().Sent(CLIENT_CUSTOMMSG_CHAT)[0].GetInt(1), static_cast<int>(CHATTYPE_ROOM));
    Picture("room");
    Click(chat.Calling("CloseClick"));
    WaitForGone(chat);

    // Mira, the partner shown, leaves the list: her lines go and a whisper after it names nobody.
    client::PanelManager::OpenPanel("ChatUIPanel", client::UILAYER::NORMAL, 2, "Mira");
    WaitFor(chat.Named("friendview").Row("Mira").Named("select"));
    Fill(chat.Named("friendinput"), "hi");
    Click(chat.Calling("SendMsgToFriend"));
    WaitFor(chat.Named("friendchatview").Row("Mira"));
    standin::Player& annie = Server().PlayerNamed("Annie");
    annie.RemoveRow("friend_rec", annie.FindRow("friend_rec", 1, mira.Guid()));
    WaitForGone(chat.Named("friendview").Row("Mira"));
    EXPECT_FALSE(IsShown(chat.Named("friendchatview").Row("Annie")));
    Server().ForgetSent();
    Fill(chat.Named("friendinput"), "still there?");
    Click(chat.Calling("SendMsgToFriend"));
    WaitUntil("the whisper", [&] { return !Server().Sent(CLIENT_CUSTOMMSG_CHAT).empty(); });
    const CustomParam whisper = Server().Sent(CLIENT_CUSTOMMSG_CHAT)[0];
    EXPECT_EQ(whisper.GetString(3), "still there?");
    EXPECT_EQ(whisper.Count(), 4);
}

} // namespace tests
