/*
 * Raises system messages on the client and checks where they stand and how long they last. A
 * helper puts up three at a time, gathers their screen rectangles and the banner's, and compares
 * them with the controls of the open panels that a hit test can reach. Two tests lead the game
 * through the lobby, dialogs and matches, in two window sizes, and ask the helper in each state.
 * The last one follows single messages as the player moves from one screen to another. The steps
 * of a pass build on one another, so a panel that one step opens is closed before the next state
 * is measured.
 */
#include "client/core/GameItemUtil.h"
#include "client/net/KzNetObjectManager.h"
#include "client/net/wire/SocialCommands.h"
#include "client/ui/framework/PanelManager.h"
#include "client/ui/lobby/SystemMessagePanel.h"
#include "engine/host/Window.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/input/PointerRouter.h"
#include "standin/Player.h"
#include "standin/Server.h"
#include "standin/match/Match.h"
#include "standin/match/MatchTopic.h"
#include "tests/support/Journey.h"

#include <fmt/format.h>

namespace tests {
namespace {

// The comparisons are strict, so rectangles that merely share an edge do not overlap: one from x 0
// to 100 and one from 100 to 200 fail at 100 < 100.
bool Overlap(const Rect& a, const Rect& b)
{
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// Three toasts at once, the most there are, stand over none of the controls that the player can reach.
testing::AssertionResult ToastsCoverNoControl()
{
    // Those of earlier steps go first, so that these three are all that show.
    if (const Handle<UIBase> earlier = PanelManager::GetPanel("SystemMessagePanel"))
        for (Object* slot : earlier->Owner().Find("system")->Children())
            slot->SetActive(false);
    for (const char* line : {"First toast", "Second toast", "A third toast, somewhat longer than the others"})
        GameItemUtil::ShowSystemMessage(line);
    // The panel is looked up again because the first lookup may have found none, and the messages
    // just raised can have brought it up.
    const Handle<UIBase> toasts = PanelManager::GetPanel("SystemMessagePanel");
    if (!toasts)
        return testing::AssertionFailure() << "no toasts";
    std::vector<Rect> shown;
    for (const char* slot : {"system1", "system2", "system3"})
        if (const Handle<Object> toast = toasts->Owner().Find(fmt::format("system/{}", slot));
            toast && toast->IsActiveInHierarchy())
            shown.push_back(RectTransform::Of(toast.Get())->ScreenRect());
    // The count is checked before the banner joins the list, so a banner cannot make up for a
    // toast that is not on show.
    if (shown.size() != 3)
        return testing::AssertionFailure() << shown.size() << " toasts on show";
    // And the banner, when one runs.
    if (const Handle<Object> banner = toasts->Owner().Find("m_tips"); banner && banner->IsActiveInHierarchy())
        shown.push_back(RectTransform::Of(banner.Get())->ScreenRect());
    const Rect screen{Vec2(0), Vec2(Window::Size())};
    std::vector<std::string> covered;
    for (const Handle<UIBase>& panel : PanelManager::OpenPanels()) {
        if (panel == toasts || !panel->Owner().IsActiveInHierarchy())
            continue;
        for (const Handle<Selectable>& control : panel->Owner().GetComponentsInChildren<Selectable>()) {
            const Rect at = RectTransform::Of(&control->Owner())->ScreenRect();
            // A control counts as reachable when the hit test at its centre lands on it or on
            // something inside it. One whose centre is off the screen gets no hit test, and one
            // with another object in front at that point is passed over.
            const Handle<Object> hit =
                screen.Contains(at.Center()) ? PointerRouter::HitTest(at.Center()) : nullptr;
            // The match's touch area, under everything, is no control that a toast could hide.
            if (!hit || !hit->IsWithin(control->Owner()) ||
                at.Width() * at.Height() > screen.Width() * screen.Height() / 2)
                continue;
            // The whole rectangle of the control is compared, so a toast over one corner counts
            // even when the centre is free.
            if (std::ranges::any_of(shown, [&](const Rect& toast) { return Overlap(toast, at); }))
                covered.push_back(control->Owner().Path());
        }
    }
    if (covered.empty())
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the toasts cover " << testing::PrintToString(covered);
}

} // namespace

// The toasts stand clear of the lobby's controls, a dialog's buttons and the match's, in a wide window and a
// squarer one.
TEST_F(journey, toasts)
{
    for (const IVec2& window : {IVec2(1280, 720), IVec2(1024, 768)}) {
        SCOPED_TRACE(fmt::format("{}x{}", window.x, window.y));
        // The state of the pass before is dropped first, so that the second window size can go
        // through the same steps with the same account.
        ForgetEverything();
        m_options.window.size = window;
        EnterLobby("gil", "Gilda");
        WaitFor(In("HobbyPanel").Calling("StartBtn"));
        RunSeconds(1);
        // The announcement has to be on show before the check, because the helper measures the
        // banner only while it is active.
        Server().PlayerNamed("Gilda").Send(SERVER_CUSTOMMSG_SYSINFO, 1,
                                           std::string("The market opens at noon"));
        WaitForText("The market opens at noon");
        EXPECT_TRUE(ToastsCoverNoControl()) << "the lobby";
        Picture(fmt::format("lobby-{}", window.y));

        standin::Player& gilda = Server().PlayerNamed("Gilda");
        ScriptedClient& bob = Server().Join("bob");
        // The invitation is addressed by the RGuid that the client holds for its own player. Two
        // frames pass before the panel is opened, to let the message through.
        bob.Send(CLIENT_CUSTOMMSG_REQUEST, static_cast<int>(E_INVITE_TYPE_ROOM),
                 static_cast<int>(E_INVITE_SUBTYPE_FRIEND),
                 KzNetObjectManager::MainPlayer()->GetPropLong("RGuid"));
        RunFrames(2);
        OpenPanel("InviteFriendPanel");
        WaitFor(In("InviteFriendPanel").Calling("AcceptClick"));
        RunFrames(3);
        EXPECT_TRUE(ToastsCoverNoControl()) << "an invitation";
        Picture(fmt::format("invitation-{}", window.y));
        // The panel must be gone before the next state, or its buttons would still be among the
        // controls that the helper compares.
        Click(In("InviteFriendPanel").Calling("RefuseClick"));
        WaitForGone(In("InviteFriendPanel"));

        const Locator guild = FoundGuild("Gilda");
        WaitFor(guild.Calling("ShowDilationHint"));
        Click(guild.Calling("ShowDilationHint"));
        WaitFor(guild.Named("dilationtra").Calling("DilationClick"));
        RunFrames(3);
        EXPECT_TRUE(ToastsCoverNoControl()) << "the guild's growth";
        Picture(fmt::format("grow-{}", window.y));
        Click(guild.Named("dilationtra").Named("cancel"));
        Click(guild.Calling("CloseClick"));

        standin::Match& match = StartMatch({&gilda}, PlayerType::Hider);
        WaitForPanel("SkillPanel");
        // Each hint is awaited before the next phase is ended, so no phase is skipped, and the
        // check runs in the phase of the second hint.
        for (const char* hint :
             {"Get ready! Have a look around the map", "You hide! Find a good spot and lock in place"}) {
            match.EndPhase();
            WaitForText(hint);
        }
        RunSeconds(1);
        EXPECT_TRUE(ToastsCoverNoControl()) << "a hider's match";
        Picture(fmt::format("match-{}", window.y));
    }
}

// The seeker's buttons too, once the door opens, in either window.
TEST_F(journey, toasts_over_a_seekers_match)
{
    for (const IVec2& window : {IVec2(1280, 720), IVec2(1024, 768)}) {
        SCOPED_TRACE(fmt::format("{}x{}", window.x, window.y));
        ForgetEverything();
        m_options.window.size = window;
        Start();
        ReachLobby("ann", "secret");
        standin::Match& match = StartMatch({&Server().PlayerNamed("annie")}, PlayerType::Seeker);
        WaitForPanel("SkillPanel");
        // A seeker's match takes one phase more than the hider's above: the check has to wait for
        // the third hint, when the door is open.
        for (const char* hint :
             {"Get ready! Have a look around the map", "You seek! The door opens once they have hidden",
              "Find the hiders: get close and hit what looks odd"}) {
            match.EndPhase();
            WaitForText(hint);
        }
        RunSeconds(1);
        EXPECT_TRUE(ToastsCoverNoControl());
        Picture(fmt::format("seeker-{}", window.y));
    }
}

// A toast that has been up a while goes with the screen that the player leaves; one that comes with the move
// stays for its time on the next screen.
TEST_F(journey, toasts_leave_with_their_screen)
{
    EnterLobby("ann", "Annie");
    WaitFor(In("HobbyPanel").Calling("StartBtn"));
    Click(In("HobbyPanel").Calling("OpenChatPanel"));
    SkipAdvertIfShown();
    const Locator chat = In("ChatUIPanel");
    // The text is one character over the limit of 30, which is what brings the message up.
    Fill(chat.Named("input"), std::string(31, 'a'));
    WaitForText("At most 30 characters");
    // The second of waiting makes the message an old one. Without it the message would count as
    // having come with the move, like the next one, and would stay.
    RunSeconds(1);
    Click(chat.Calling("CloseClick"));
    EXPECT_FALSE(IsTextShown("At most 30 characters"));

    GameItemUtil::ShowSystemMessage("Welcome back");
    PanelManager::OpenPanel("ChatUIPanel", UILAYER::NORMAL, 1);
    RunFrames(2);
    EXPECT_TRUE(IsTextShown("Welcome back"));
    // The message's own show time is the limit of this wait, so moving to another screen must not
    // make it last longer.
    WaitForGone(Locator().Showing("Welcome back"), SystemMessagePanel::ShowTime);

    // A dialog that comes up inside a panel is another screen as well.
    PanelManager::OpenPanel("GalleryDialog");
    const Locator gallery = In("GalleryDialog");
    WaitFor(gallery.Showing("OK"));
    GameItemUtil::ShowSystemMessage("Saved");
    RunSeconds(1);
    Click(gallery.Showing("OK"));
    WaitFor(gallery.Named("question"));
    EXPECT_FALSE(IsTextShown("Saved"));

    // A match is another scene, which leaves every toast behind, however new.
    GameItemUtil::ShowSystemMessage("See you");
    // No time passes between the message and the start of the match, so its going cannot be put
    // down to its age.
    Server()->GetTopic<standin::MatchTopic>().Start(
        {.players = {&Server().PlayerNamed("Annie")}, .sceneId = Market, .firstCamp = PlayerType::Hider});
    WaitForPanel("SkillPanel");
    EXPECT_FALSE(IsTextShown("See you"));
}

} // namespace tests
