/*
 * Drives the guild panel as Gilda against the test server, and checks both what the screen shows
 * and which guild messages leave the client. The longest journey is one continuous story, from
 * ranking and search through founding, running and disbanding a guild to joining another, so each
 * stage needs the state left by the one before it. The two shorter ones cover a founding that is
 * refused and the turn of the day for a signed-in member. Most checks on messages follow one
 * pattern: forget what was sent, click, wait for an effect, then read the messages recorded since.
 */
#include "client/net/KzNetObjectManager.h"
#include "client/net/wire/SocialCommands.h"
#include "client/ui/framework/LoopScrollView.h"
#include "client/ui/framework/TriggerListener.h"
#include "engine/host/Window.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/TextInput.h"
#include "standin/Player.h"
#include "tests/support/Journey.h"

#include <fmt/format.h>

namespace tests {
namespace {

// The sub-commands of the guild messages that the client sent, in order.
std::vector<int> GuildRequests(TestServer& server)
{
    // Holds only what was recorded since the last ForgetSent, so a caller that wants the requests
    // of a single action has to forget first.
    std::vector<int> subs;
    for (const CustomParam& message : server.Sent(CLIENT_CUSTOMMSG_GUILD))
        subs.push_back(message.GetInt(1));
    return subs;
}

} // namespace

TEST_F(journey, guild)
{
    EnterLobby("gil", "Gilda");
    // Founding is priced at 50 and widening at 30 further down, so 200 covers both with 120 left.
    Server().PlayerNamed("Gilda").Set("Diamonds", 200);
    // Clears what the login sent, so that the check for no requests below speaks of opening the
    // panel alone.
    Server().ForgetSent();
    OpenPanel("BattlePanel");
    const Locator panel = In("BattlePanel");
    WaitFor(panel.Named("creattra"));
    EXPECT_EQ(TextOf(panel.Named("creattra/cost/num")), "50");
    EXPECT_TRUE(GuildRequests(Server()).empty());

    // The ranking, a page at a time.
    Click(panel.Calling("OpenGuildListClick"));
    const Locator list = panel.Named("listview");
    WaitFor(list.Row("Hidden Foxes"));
    // Nothing has been clicked in the list yet, so this level belongs to the guild that the
    // ranking selects by itself.
    EXPECT_EQ(TextOf(panel.Named("listtra_level")), "Lv.3");
    // The side pane names the selected guild whole.
    EXPECT_EQ(TextOf(panel.Named("listra/row/card/guildname")), "Hidden Foxes");
    Picture("ranking");
    ScrollTo(list, list.Row("Clock Tower"));
    const std::vector<CustomParam> pages = Server().Sent(CLIENT_CUSTOMMSG_GUILD);
    // Stops the test here when the scroll brought no second request, since pages[1] would then be
    // read out of range.
    ASSERT_GE(pages.size(), 2U);
    // Rows count from zero and both ends are included: the second page runs from 10 to 19, which
    // is ten rows.
    EXPECT_EQ(pages[1].GetInt(2), 10);
    EXPECT_EQ(pages[1].GetInt(3), 19);

    // A search starts the selection over, so "apply" means the first guild found.
    Click(list.Row("Crate Crew").Calling("ClickGuildList"));
    // The selection has to leave the first guild before the search, or the application below could
    // not tell a selection that started over from one that never moved.
    EXPECT_EQ(TextOf(panel.Named("listtra_level")), "Lv.1");
    Fill(panel.Named("searchInput"), "fox");
    Click(panel.Calling("SearchBattleClick").Named("button"));
    WaitFor(list.Row("Fox Trotters"));
    // Checked after a match has appeared, so the missing row means a filtered list and not one
    // still waiting for its answer.
    EXPECT_FALSE(IsShown(list.Row("Crate Crew")));
    Server().ForgetSent();
    Click(panel.Calling("ApplyJoinClick"));
    WaitUntil("the application", [&] { return !Server().Sent(CLIENT_CUSTOMMSG_GUILD).empty(); });
    EXPECT_EQ(Server().Sent(CLIENT_CUSTOMMSG_GUILD)[0].GetInt(1),
              static_cast<int>(SUB_CUSTOMMSG_REQUEST_JOIN_GUILD));
    EXPECT_EQ(Server().Sent(CLIENT_CUSTOMMSG_GUILD)[0].GetLong(2), 1);
    Picture("search");

    // Founding makes the player the leader of a guild to which two bots apply.
    Click(panel.Calling("OpenCreatTraClick"));
    Fill(panel.Named("battlename"), "Moles");
    Fill(panel.Named("battledeclar"), "We dig");
    EXPECT_EQ(TextOf(panel.Named("richname")), "Moles");
    // Founding spends diamonds, so the page says how many.
    EXPECT_EQ(TextOf(panel.Named("cost").Named("num")), "50");
    Picture("founding");
    Server().ForgetSent();
    Click(panel.Calling("CreatBattleClick"));
    // The label is tested for being shown before its text is read, because the page that holds it
    // appears only once the guild exists.
    WaitUntil("the own guild", [&] {
        return IsShown(panel.Named("infotra_name")) && TextOf(panel.Named("infotra_name")) == "Moles";
    });
    // The guild's name may be up before the last request has gone out, so the count is awaited
    // first. The exact comparison then holds the order and would catch a repeated request.
    WaitUntil("the guild's requests", [&] { return GuildRequests(Server()).size() >= 3; });
    EXPECT_EQ((std::vector<int>{1, 10, 7}), GuildRequests(Server()));
    EXPECT_FALSE(IsShown(panel.Named("creattra")));
    WaitFor(panel.Named("bottom/apply/red"));
    Picture("founded");

    Click(panel.Calling("ApplyClick"));
    const Locator applications = panel.Named("applytra");
    WaitFor(applications.Named("applyview").Row("Ivy"));
    // Every applicant shows an id of its own.
    EXPECT_NE(TextOf(applications.Named("applyview").Row("Ivy").Named("id")),
              TextOf(applications.Named("applyview").Row("Jonas").Named("id")));
    Picture("applications");
    // The answers to everyone stand on the dialog's sheet, at any window's height.
    const auto rectOf = [this](const Locator& at) { return RectTransform::Of(&Find(at))->ScreenRect(); };
    const Rect sheet = rectOf(applications.Named("bg"));
    for (const char* answer : {"agree", "reject"}) {
        const Rect button = rectOf(applications.Named(answer));
        EXPECT_TRUE(button.min.x >= sheet.min.x && button.max.x <= sheet.max.x &&
                    button.min.y >= sheet.min.y && button.max.y <= sheet.max.y)
            << answer;
    }
    // Ivy is accepted alone, which leaves Jonas for the button that accepts everyone. Both ways of
    // accepting are covered, and both bots are members afterwards.
    Click(applications.Named("applyview").Row("Ivy").Calling("AgreeApplyClick"));
    WaitForGone(applications.Named("applyview").Row("Ivy"));
    Click(applications.Calling("AgreeAlLClick"));
    WaitForGone(applications.Named("agree"));
    WaitFor(applications.Showing("Nobody has asked to join yet"));
    Picture("no-applications");
    Click(applications.Named("close"));
    const Locator members = panel.Named("playerlistview");
    WaitFor(members.Row("Jonas"));
    RunFrames(3);
    Picture("roster");
    EXPECT_FALSE(IsShown(panel.Named("bottom/apply/red")));
    // The leader gets no removal control on her own row, while the one on Ivy's row shows that the
    // control exists at all.
    EXPECT_FALSE(IsShown(members.Row("Gilda").Calling("ShowKickOutHint")));
    EXPECT_TRUE(IsShown(members.Row("Ivy").Calling("ShowKickOutHint")));

    // The dialog opens on the member's own position, so confirming at once changes nothing.
    Click(members.Row("Ivy").Calling("MemberAppoint"));
    const Locator appoint = panel.Named("appoint");
    WaitFor(appoint.Named("member").Named("select"));
    EXPECT_FALSE(IsShown(appoint.Named("caption").Named("select")));
    Server().ForgetSent();
    Click(appoint.Calling("SureSelectPostClick"));
    WaitUntil("the unchanged position", [&] { return !Server().Sent(CLIENT_CUSTOMMSG_GUILD).empty(); });
    EXPECT_EQ(Server().Sent(CLIENT_CUSTOMMSG_GUILD)[0].GetInt(3), static_cast<int>(guild_pos_member));
    // The same dialog is opened again next, so it must be gone first, or the following waits could
    // be met by the old one.
    WaitForGone(appoint.Named("bg"));
    RunFrames(3);

    // The dialog keeps the member it was opened for.
    Click(members.Row("Ivy").Calling("MemberAppoint"));
    WaitFor(appoint.Named("bg/vice-caption/Text"));
    EXPECT_EQ(TextOf(appoint.Named("bg/elite/Text")), WordingOf("Elite") + "(0/2)");
    Click(appoint.Named("vice-caption"));
    Picture("appoint");
    // The dialog shades the whole screen, the bar above the page too.
    EXPECT_LE(rectOf(appoint).min.y, 0.0F);
    EXPECT_GE(rectOf(appoint).max.y, static_cast<float>(Window::Size().y));
    Server().ForgetSent();
    Click(appoint.Calling("SureSelectPostClick"));
    WaitFor(members.Row("Ivy").Showing("Deputy"));
    // The new title in the roster comes after the request was sent, so index 0 is filled by now.
    // The id must be Ivy's, whichever row was touched last.
    EXPECT_EQ(Server().Sent(CLIENT_CUSTOMMSG_GUILD)[0].GetLong(2), Server().PlayerNamed("Ivy").Guid());
    EXPECT_EQ(Server().Sent(CLIENT_CUSTOMMSG_GUILD)[0].GetInt(3), static_cast<int>(guild_pos_aide));

    Click(panel.Calling("OpenDeclationClick"));
    Fill(panel.Named("changedeclrationInput"), "Dig deeper");
    Click(panel.Named("changedeclrationTra").Calling("ChangeDeclationClick"));
    WaitUntil("the notice", [&] { return TextOf(panel.Named("infotra_notice")) == "Dig deeper"; });

    Click(panel.Calling("SignClick"));
    WaitFor(panel.Named("signtra/bg/msg"));
    EXPECT_THAT(TextOf(panel.Named("signtra/bg/msg")), Reads("Signing in gives {0} activity points", {"10"}));
    Click(panel.Named("signtra").Calling("SendSign"));
    // Waits on the client's own copy of the player, so the sign-in has made the way to the server
    // and back before the button is examined.
    WaitUntil("the sign-in", [] { return KzNetObjectManager::MainPlayer()->GetPropInt("GuildSignIn") == 1; });
    // Signed in for today, the button stands disabled, as a click would do nothing more.
    WaitUntil("the disabled sign-in",
              [&] { return Find(panel.Calling("SignClick")).GetComponent<TriggerListener>()->Disabled(); });

    Click(panel.Calling("ShowDilationHint"));
    WaitFor(panel.Named("dilationtra/bg/msg"));
    EXPECT_THAT(TextOf(panel.Named("dilationtra/bg/msg")),
                Reads("Spend {0} diamonds to make room for more members?", {"30"}));
    // The question keeps clear of the dialog's edges.
    const Rect dialog = RectTransform::Of(&Find(panel.Named("dilationtra/bg")))->ScreenRect();
    const Rect question = RectTransform::Of(&Find(panel.Named("dilationtra/bg/msg")))->ScreenRect();
    EXPECT_GT(question.min.x - dialog.min.x, 20.0F);
    EXPECT_GT(dialog.max.x - question.max.x, 20.0F);
    Picture("widen");
    Click(panel.Named("dilationtra").Calling("DilationClick"));
    // testing::Value turns the matcher into a plain bool that can be polled; EXPECT_THAT would
    // record a failure on the first frame that still shows the old numbers. The three members are
    // Gilda, Ivy and Jonas.
    WaitUntil("the wider guild", [&] {
        return testing::Value(TextOf(panel.Named("playernum")), Reads("Members {0}/{1}", {"3", "25"}));
    });
    EXPECT_EQ(TextOf(panel.Named("infotra_level")), "Lv.2");

    Click(members.Row("Jonas").Calling("ShowKickOutHint"));
    WaitFor(panel.Named("kickouttra/bg/msg"));
    EXPECT_EQ(TextOf(panel.Named("kickouttra/bg/msg")),
              WordingOf("Remove ") + "Jonas" + WordingOf(" from the guild?"));
    Click(panel.Named("kickouttra").Calling("KickOut"));
    WaitForGone(members.Row("Jonas"));
    Picture("members");

    // The controls follow the position.
    standin::Player& gilda = Server().PlayerNamed("Gilda");
    const auto shown = [&](const char* path) { return IsShown(panel.Named(path)); };
    // Position 1 comes last on purpose of the steps below: only then is the button that disbands
    // the guild shown. As an example, position 3 still sees the applications but neither widens
    // nor removes, position 2 does both but cannot disband, and position 4 has none of these
    // controls.
    for (const int position : {3, 2, 4, 1}) {
        gilda.Set("GuildPosition", position);
        // The position is set on the server, so the client needs a few frames to receive it and
        // redraw.
        RunFrames(3);
        EXPECT_EQ(shown("bottom/apply"), position <= 3) << position;
        EXPECT_EQ(shown("bottom/disslove"), position == 1) << position;
        EXPECT_EQ(shown("examinetoggle"), position == 1) << position;
        EXPECT_EQ(shown("changedeclrationIcon"), position <= 2) << position;
        EXPECT_EQ(IsShown(panel.Showing("Auto-accept")), position == 1) << position;
        EXPECT_EQ(shown("bottom/widen"), position <= 2) << position;
        EXPECT_EQ(IsShown(members.Row("Ivy").Calling("ShowKickOutHint")), position <= 2) << position;
    }

    // A member's list of guilds asks to join none of them.
    Click(panel.Calling("OpenGuildListClick"));
    WaitFor(panel.Named("listra"));
    EXPECT_FALSE(IsShown(panel.Calling("ApplyJoinClick")));
    // Returns from the list of guilds to the member page, where the button for disbanding stands.
    Click(panel.Calling("OpenPlayerListClick"));

    Click(panel.Calling("DissloveBattleClick"));
    WaitFor(panel.Named("exithinttra/bg/msg"));
    Click(panel.Named("exithinttra").Calling("ExitSureClick"));
    WaitFor(panel.Named("creattra"));
    EXPECT_EQ(KzNetObjectManager::MainPlayer()->GetPropLong("GuildGuid"), 0);
    EXPECT_FALSE(IsShown(panel.Named("infotra")));

    // A club that takes everyone lists as many members as it counts, the newcomer among them.
    RunSeconds(3.5);
    Click(panel.Calling("OpenGuildListClick"));
    WaitFor(list.Row("Lamp Lovers"));
    Click(list.Row("Lamp Lovers").Calling("ClickGuildList"));
    Click(panel.Calling("ApplyJoinClick"));
    WaitUntil("the club", [&] {
        return IsShown(panel.Named("infotra_name")) && TextOf(panel.Named("infotra_name")) == "Lamp Lovers";
    });
    const auto& roster = Find<LoopVerticalScrollView>(panel.Named("playerlistview"));
    // TotalCount is the number of rows in the list, drawn or not, so members outside the view
    // count too. More than one row means that others besides the newcomer have arrived.
    WaitUntil("the roster", [&] { return roster.TotalCount() > 1; });
    const std::string count = TextOf(panel.Named("playernum"));
    // Only the member count is under test, so the capacity is taken from the label itself. For
    // "Members 12/25" the slash is at index 10 and the text from 11 on is "25". Without a slash,
    // find gives npos, adding 1 wraps to 0, and the whole text would make the comparison fail.
    const std::string capacity = count.substr(count.find('/') + 1);
    EXPECT_THAT(count, Reads("Members {0}/{1}", {std::to_string(roster.TotalCount()), capacity}));
    WaitFor(members.Row("Gilda"));
    RunFrames(3);
    Picture("club");
}

// A guild is founded with a name and a notice; without either the page says which is missing and asks
// nothing of the server.
TEST_F(journey, guild_founding_refused)
{
    EnterLobby("gil", "Gilda");
    // Enough for the price, so a refusal here comes from the missing text and not from a lack of
    // diamonds.
    Server().PlayerNamed("Gilda").Set("Diamonds", 200);
    OpenPanel("BattlePanel");
    const Locator panel = In("BattlePanel");
    WaitFor(panel.Named("creattra"));
    struct Case {
        std::string name, notice, told;
    };
    // The name of three spaces is not empty, yet it has to be refused just like the empty one.
    for (const auto& [name, notice, told] : {
             Case{"", "We dig", "Give the guild a name"},
             Case{"   ", "We dig", "Give the guild a name"},
             Case{"Moles", "", "Say what the guild is about"},
         }) {
        Fill(panel.Named("battlename"), name);
        Fill(panel.Named("battledeclar"), notice);
        Server().ForgetSent();
        Click(panel.Calling("CreatBattleClick"));
        WaitForText(told);
        // Gives a request time to go out; checked at once, an empty list would prove little.
        RunSeconds(0.5);
        EXPECT_TRUE(Server().Sent(CLIENT_CUSTOMMSG_GUILD).empty()) << "'" << name << "' '" << notice << "'";
        EXPECT_TRUE(IsShown(panel.Named("creattra")));
        Picture(notice.empty() ? "no_notice" : "no_name");
        // The first two cases expect the same words, so a notice left over from one round would
        // satisfy the wait of the next.
        WaitForGone(Locator().Showing(told), 10);
    }
}

// A member signed in late on a Wednesday sees its day's activity go back to nothing at midnight, with the
// panel open, and keeps the week's; the sign-in opens again.
TEST_F(journey, guild_day_turns)
{
    EnterLobby("gil", "Gilda");
    // Wednesday, 30 December 2026, 23:58 UTC.
    (*Server()).SetNow(1798675080000);
    // Founded after the clock is set, so that the guild and the sign-in both fall on the
    // Wednesday.
    const Locator panel = FoundGuild("Gilda");
    const Locator gilda = panel.Named("playerlistview").Row("Gilda");
    WaitFor(gilda);
    Click(panel.Calling("SignClick"));
    Click(panel.Named("signtra").Calling("SendSign"));
    WaitUntil("the day's points", [&] { return TextOf(gilda.Named("daily")) == "10"; });
    EXPECT_EQ(TextOf(gilda.Named("weekly")), "10");

    (*Server()).SetNow((*Server()).Now() + 3 * 60 * 1000);
    // Three minutes past 23:58 is 00:01 on Thursday. The day has changed but the week has not,
    // which is why the weekly figure must stay at 10 while the daily one drops to 0.
    WaitUntil("the new day", [&] { return TextOf(gilda.Named("daily")) == "0"; });
    EXPECT_EQ(TextOf(gilda.Named("weekly")), "10");
    WaitUntil("the sign-in open again",
              [&] { return !Find(panel.Calling("SignClick")).GetComponent<TriggerListener>()->Disabled(); });
    RunSeconds(4);
    Picture("new_day");
}

} // namespace tests
