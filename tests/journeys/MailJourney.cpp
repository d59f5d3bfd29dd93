#include "client/net/KzNetObjectManager.h"
#include "engine/ui/RectTransform.h"
#include "standin/Player.h"
#include "standin/Server.h"
#include "standin/topics/MailTopic.h"
#include "tests/support/Journey.h"

namespace tests {

// The welcome letter is open when two more arrive above it; its own gift is the one taken.
TEST_F(journey, mail)
{
    constexpr std::string_view Welcome = "Welcome to hide and seek";
    EnterLobby("ann", "Annie");
    // A new name, which the welcome letter then greets.
    Click(In("PlayerInfoPanel").Calling("CheckClick"));
    const Locator profile = In("PlayerDataInfoPanel");
    Click(profile.Calling("OpenChangeName"));
    Fill(profile.Named("changeinput"), "Annabel");
    Click(profile.Named("changename").Calling("ChangeName").Showing("OK"));
    // The greeting checked below and the lookup of the player on the server both use the new name,
    // so the change has to be complete before going on.
    WaitUntil("the new name", [&] { return TextOf(profile.Named("info").Named("name")) == "Annabel"; });
    Click(profile.Calling("CloseClick"));
    WaitForGone(profile);
    OpenPanel("MessagePanel");
    const Locator panel = In("MessagePanel");
    WaitFor(panel.Row(std::string(Welcome)));
    EXPECT_FALSE(IsShown(panel.Named("hint")));
    Picture("box");

    Click(panel.Row(std::string(Welcome)).Calling("ReadMessage"));
    WaitFor(panel.Named("showtra"));
    EXPECT_THAT(TextOf(panel.Named("letter/content/Text")),
                Reads("Welcome, {0}! Here is a small gift. Have fun.", {"Annabel"}));
    EXPECT_THAT(TextOf(panel.Named("letter/name/Text")), Reads("The game"));
    WaitFor(panel.Named("horizontalScrollView").Showing("500"));
    WaitFor(panel.Named("horizontalScrollView").Showing("20"));
    EXPECT_FALSE(IsShown(panel.Named("getbtn/select")));

    auto& mail = Server()->GetTopic<standin::MailTopic>();
    standin::Player& annie = Server().PlayerNamed("Annabel");
    mail.Post(annie, {"Mira", "A note from Mira", "See you in the park", {}});
    mail.Post(
        annie,
        {"mail_sender_system", "A second gift", "mail_welcome_content#Annie", {{1002, 5}, {424242, 1}}});
    WaitFor(panel.Row("A second gift"));
    // New arrivals add rows but must not replace the letter being read, or the accept below would
    // take another letter's gift.
    EXPECT_THAT(TextOf(panel.Named("letter/title/Text")), Reads(std::string(Welcome)));
    Picture("letter");

    // Empties the record of sent messages, so that the counts below cover only the presses on the
    // accept button.
    Server().ForgetSent();
    const std::int64_t gold = KzNetObjectManager::MainPlayer()->GetPropInt("GoldCoin");
    // Read before any gift is taken, because the last check adds up both gifts.
    const std::int64_t diamonds = KzNetObjectManager::MainPlayer()->GetPropInt("Diamonds");
    Click(panel.Calling("AcceptMessage"));
    WaitFor(panel.Named("getbtn/select"));
    WaitUntil("the gold",
              [&] { return KzNetObjectManager::MainPlayer()->GetPropInt("GoldCoin") == gold + 500; });
    // Stops the test here if nothing was sent, as the next line indexes the first message.
    ASSERT_EQ(Server().Sent(CLIENT_CUSTOMMSG_GET_LETTER_APPENDIX).size(), 1U);
    EXPECT_EQ(Server().Sent(CLIENT_CUSTOMMSG_GET_LETTER_APPENDIX)[0].GetLong(1), 1);
    // A second press takes nothing, and the letter may now go.
    Click(panel.Calling("AcceptMessage"));
    // Gives a wrongly sent second request time to show up; counting at once could miss it.
    RunSeconds(1);
    EXPECT_EQ(Server().Sent(CLIENT_CUSTOMMSG_GET_LETTER_APPENDIX).size(), 1U);
    WaitFor(panel.Row(std::string(Welcome)).Calling("DeleteMessage"));
    EXPECT_FALSE(IsShown(panel.Row("A second gift").Calling("DeleteMessage")));
    Picture("taken");
    // The taken mark covers the whole take button, so that no yellow press is left on show.
    const Rect button = RectTransform::Of(&Find(panel.Named("getbtn")))->ScreenRect();
    const Rect mark = RectTransform::Of(&Find(panel.Named("getbtn/select")))->ScreenRect();
    // Each edge may fall short by up to one pixel.
    EXPECT_LE(mark.min.x, button.min.x + 1);
    EXPECT_LE(mark.min.y, button.min.y + 1);
    EXPECT_GE(mark.max.x, button.max.x - 1);
    EXPECT_GE(mark.max.y, button.max.y - 1);

    Click(panel.Row(std::string(Welcome)).Calling("DeleteMessage"));
    WaitForGone(panel.Row(std::string(Welcome)));
    // Deleting the letter that is open also closes the reading view.
    EXPECT_FALSE(IsShown(panel.Named("showtra")));
    for (const std::string title : {"A note from Mira", "A second gift"}) {
        Click(panel.Row(title).Calling("ReadMessage"));
        // Waits for the new title, so that the checks below don't read the letter shown before.
        WaitFor(panel.Named("letter/title/Text").Showing(title));
        if (title == "A second gift") {
            // An item the tables do not know leaves its cell empty, not with the icon the cell last showed.
            const Locator strip = panel.Named("horizontalScrollView");
            WaitFor(strip.Showing("5"));
            // Two attachments but one icon: item 1002 has one, 424242 has none.
            EXPECT_EQ(strip.Named("icon").FindAll().size(), 1U);
            RunFrames(3);
            Picture("unknown");
        }
        if (!IsShown(panel.Named("getbtn/select")))
            Click(panel.Calling("AcceptMessage"));
        Click(panel.Row(title).Calling("DeleteMessage"));
        WaitForGone(panel.Row(title));
    }
    WaitFor(panel.Named("hint"));
    // The welcome letter's 20 and the second gift's 5.
    EXPECT_EQ(KzNetObjectManager::MainPlayer()->GetPropInt("Diamonds"), diamonds + 25);
    Picture("empty");
}

} // namespace tests
