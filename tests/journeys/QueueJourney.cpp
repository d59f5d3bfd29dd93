#include "client/net/KzNetObjectManager.h"
#include "client/net/wire/MatchCommands.h"
#include "client/net/wire/SocialCommands.h"
#include "client/ui/framework/PanelManager.h"
#include "standin/Player.h"
#include "standin/match/Match.h"
#include "standin/match/MatchTopic.h"
#include "standin/topics/QueueTopic.h"
#include "tests/support/Journey.h"

#include <chrono>

namespace tests {
namespace {

using namespace std::chrono;

constexpr int Market = 102;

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
        EXPECT_EQ(TextOf(queue.Named("title")), "Clone match");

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
        WaitUntil(
            "the prize",
            [&] {
                standin::Match* match = matches.MatchOf(annie);
                if (match && match->Phase() < clone_state_prize)
                    match->EndPhase();
                return PanelManager::IsOpen("SettlePanel");
            },
            30);
        SkipAdvertIfShown();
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

} // namespace tests
