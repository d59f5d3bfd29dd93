#include "client/net/KzNetObject.h"
#include "client/net/KzNetObjectManager.h"
#include "client/net/NetworkManager.h"
#include "client/ui/framework/PanelManager.h"
#include "engine/ui/RectTransform.h"
#include "standin/Player.h"
#include "standin/Server.h"
#include "standin/Stage.h"
#include "standin/match/Match.h"
#include "standin/match/MatchTopic.h"
#include "tests/support/Journey.h"

#include <fmt/format.h>

namespace tests {
namespace {

// Wednesday, 30 December 2026, 12:30 UTC: lunch time, Monday and Tuesday missed.
constexpr std::int64_t WednesdayLunch = 1798633800000;
// A minute before that Wednesday begins.
constexpr std::int64_t TuesdayLate = 1798588740000;

int Gold()
{
    return KzNetObjectManager::MainPlayer()->GetPropInt("GoldCoin");
}

} // namespace

// A Wednesday: the day signed in doubled, Monday made up, the login task and the first chest claimed, then
// the first achievement and lunch. A video's reward is sent as the advert bridge sends it.
TEST_F(journey, career)
{
    Start();
    (*Server()).SetNow(WednesdayLunch);
    ReachLobby("ann", "secret", "Annie");
    PanelManager::OpenPanel("CareerPanel");
    const Locator career = In("CareerPanel");
    // The reward pane's prizes stand in its middle, however many there are.
    const auto expectPrizesCentred = [&](int prizes) {
        const Object& view = Find(career.Named("signViewl").Named("viewport"));
        std::vector<Rect> shown;
        for (const Object* cell : view.Child(0).Children())
            if (cell->IsActiveInHierarchy())
                shown.push_back(RectTransform::Of(cell)->ScreenRect());
        ASSERT_EQ(std::ssize(shown), prizes);
        const Rect whole = RectTransform::Of(&view)->ScreenRect();
        EXPECT_NEAR(shown.front().min.x - whole.min.x, whole.max.x - shown.back().max.x, 1) << prizes;
    };
    WaitFor(career.Named("s_3/signbtn"));
    EXPECT_TRUE(IsShown(career.Named("s_1/checkbtn")));
    EXPECT_TRUE(IsShown(career.Named("s_2/checkbtn")));
    EXPECT_FALSE(IsShown(career.Named("s_4/signbtn")));
    EXPECT_EQ(TextOf(career.Named("s_3/num")), "x300");
    RunSeconds(1);
    Picture("week");

    int gold = Gold();
    Click(career.Named("s_3/signbtn"));
    WaitFor(career.Calling("DoubleSignButtong"));
    const std::string prize = TextOf(career.Named("signTitle"));
    EXPECT_TRUE(prize.starts_with('\n')) << prize;
    EXPECT_THAT(prize.substr(1), Reads("Gold"));
    expectPrizesCentred(1);
    Picture("pane");
    Click(career.Calling("DoubleSignButtong"));
    WaitForGone(career.Calling("DoubleSignButtong"));
    Click(In("AdvertCardPanel").Calling("WatchClick"));
    WaitFor(career.Named("s_3/checked"));
    EXPECT_EQ(Gold(), gold + 600);
    RunSeconds(0.5);
    Picture("signed");

    gold = Gold();
    Click(career.Named("s_1/checkbtn"));
    Click(In("AdvertCardPanel").Calling("WatchClick"));
    WaitFor(career.Named("s_1/checked"));
    EXPECT_EQ(Gold(), gold + 200);
    EXPECT_TRUE(IsShown(career.Named("s_2/checkbtn")));

    // The login task's points open the first chest.
    Click(career.Named("active"));
    WaitFor(career.Calling("AcceptActiveScore"));
    EXPECT_THAT(TextOf(career.Named("activeaward").Named("title").Nth(0)), Reads("Log in today"));
    Click(career.Calling("AcceptActiveScore").Nth(0));
    WaitUntil("the points", [&] { return TextOf(career.Named("activescore")) == "30"; });
    WaitFor(career.Named("activeaward").Named("gethint"));
    RunSeconds(0.5);
    Picture("tasks");
    gold = Gold();
    Click(career.Named("m0"));
    WaitFor(career.Calling("SignButtongClick"));
    Click(career.Calling("SignButtongClick"));
    WaitUntil("the chest's gold", [&] { return Gold() == gold + 200; });
    WaitFor(career.Named("m0/icon"));
    RunSeconds(0.5);
    Picture("chest");
    // The bigger chests hold two and three prizes.
    for (const auto& [chest, prizes] : {std::pair(2, 2), std::pair(3, 3)}) {
        Server().PlayerNamed("Annie").SetCell("ActivePrizeRec", chest, 3, 0);
        RunFrames(2);
        Click(career.Named("m" + std::to_string(chest)));
        WaitFor(career.Calling("SignButtongClick"));
        expectPrizesCentred(prizes);
        RunSeconds(0.5);
        Picture(fmt::format("chest{}-pane", chest));
        Click(career.Calling("CloseButtongClick"));
        WaitForGone(career.Calling("SignButtongClick"));
    }
    const std::vector<CustomParam> claims = Server().Sent(CLIENT_CUSTOMMSG_GET_ACTIVE_PRIZE);
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0].GetInt(1), 501);
    EXPECT_EQ(claims[0].GetInt(2), 2);

    Click(career.Named("achieve"));
    WaitFor(career.Calling("AcceptAchievement"));
    RunSeconds(0.5);
    Picture("achievements");
    gold = Gold();
    Click(career.Calling("AcceptAchievement").Nth(0));
    WaitFor(career.Named("achievementview").Named("gethint"));
    EXPECT_EQ(Gold(), gold + 500);
    RunSeconds(0.5);
    Picture("achieved");

    Click(career.Named("login"));
    WaitFor(career.Named("noon/get"));
    EXPECT_TRUE(IsShown(career.Named("night/time")));
    RunSeconds(0.5);
    Picture("meals");
    gold = Gold();
    Click(career.Named("noon/get"));
    WaitFor(career.Named("noon/gethint"));
    EXPECT_EQ(Gold(), gold + 300);
    RunSeconds(0.5);
    Picture("lunch");
}

// The login task is claimed late on Tuesday with the page left open; after midnight the chest that its points
// opened is yesterday's, and the claim is refused. The tab, clicked again, shows the new day.
TEST_F(journey, claim_after_midnight)
{
    Start();
    (*Server()).SetNow(TuesdayLate);
    ReachLobby("ann", "secret");
    PanelManager::OpenPanel("CareerPanel");
    const Locator career = In("CareerPanel");
    Click(career.Named("active"));
    const Locator tasks = career.Named("activeaward");
    Click(tasks.Row("Log in today").Calling("AcceptActiveScore"));
    WaitUntil("the points", [&] { return TextOf(career.Named("activescore")) == "30"; });

    (*Server()).SetNow((*Server()).Now() + 2 * 60 * 1000);
    const int gold = Gold();
    Click(career.Named("m0"));
    Click(career.Calling("SignButtongClick"));
    WaitForText("That cannot be claimed now");
    EXPECT_EQ(Gold(), gold);
    RunSeconds(0.5);
    Picture("refused");

    WaitForGone(career.Calling("SignButtongClick"));
    Click(career.Named("active"));
    WaitUntil("the new day's points", [&] { return TextOf(career.Named("activescore")) == "0"; });
    WaitFor(tasks.Row("Log in today").Calling("AcceptActiveScore"));
    // Claimable again, the row looks as a row drawn claimable does, without the count it had.
    EXPECT_EQ(TextOf(tasks.Row("Log in today").Named("value")), "");
    RunSeconds(0.5);
    Picture("new_day");
}

// A match as the seeker moves the day's tasks: the catches, as they are made, and the match, once it is seen
// out. The catches done are claimed for their points; a task that the server cannot see done is not offered.
// The achievement for catches counts them too.
TEST_F(journey, daily_tasks)
{
    Start();
    ReachLobby("ann", "secret");
    standin::Player& ann = Server().PlayerNamed("annie");
    standin::Match& match = StartMatch({&ann}, PlayerType::Seeker);
    for (const CloneState phase : {clone_state_camp, clone_state_hiding, clone_state_gaming}) {
        match.EndPhase();
        WaitUntil("the next phase", [&] { return match.Phase() == phase; });
    }
    WaitForText("The hunt is on!");
    for (standin::Player* hider : match.GetStage().Players())
        if (hider->Int("RoomCamp") == static_cast<int>(PlayerType::Hider)) {
            ann.position = hider->position;
            match.OnStrike(ann, hider->Id(), hider->position);
            RunFrames(2);
        }
    WaitForText("Seekers win!");
    WaitForPanel("SettlePanel", 10);
    match.EndPhase();
    WaitUntil("the lobby", [] { return PanelManager::IsOpen("HobbyPanel"); });

    // A match played makes the interstitial due, which the lobby's buttons bring.
    Click(In("HobbyPanel").Calling("OpenCarrerPanel"));
    Click(In("AdvertCardPanel").Showing("Skip"));
    WaitForGone(In("AdvertCardPanel"));
    const Locator career = In("CareerPanel");
    Click(career.Named("active"));
    const Locator tasks = career.Named("activeaward");
    WaitFor(tasks.Row("Play 3 matches"));
    EXPECT_EQ(TextOf(tasks.Row("Play 3 matches").Named("value")), "1/3");
    EXPECT_EQ(TextOf(tasks.Row("Stay hidden in 2 matches").Named("value")), "0/2");
    EXPECT_TRUE(IsShown(tasks.Row("Catch 5 hiders").Calling("AcceptActiveScore")));
    EXPECT_TRUE(IsShown(tasks.Row("Log in today").Calling("AcceptActiveScore")));
    EXPECT_FALSE(IsShown(tasks.Row("Visit the shop")));
    RunSeconds(0.5);
    Picture("played");

    Click(tasks.Row("Catch 5 hiders").Calling("AcceptActiveScore"));
    WaitFor(tasks.Row("Catch 5 hiders").Named("gethint"));
    WaitUntil("the points", [&] { return TextOf(career.Named("activescore")) == "40"; });
    EXPECT_TRUE(IsShown(career.Named("m0")));
    RunSeconds(0.5);
    Picture("claimed");

    // The achievement for catches has the six of the match.
    Click(career.Named("achieve"));
    const Locator achievements = career.Named("achievementview");
    WaitFor(achievements.Row("Sharp eyes: catch 10"));
    EXPECT_EQ(TextOf(achievements.Row("Sharp eyes: catch 10").Named("value")), "6/10");
    EXPECT_EQ(TextOf(achievements.Row("Master of disguise: survive 10").Named("value")), "0/10");
    RunSeconds(0.5);
    Picture("achievements");

    // A drag up a row's rewards scrolls the list, as over the rest of the row, and so does the wheel.
    const Locator rewards = achievements.Row("Sharp eyes: catch 10").Named("achieveitemview");
    const float before = PlaceOf(rewards).y;
    Drag(rewards, {0, 80});
    RunSeconds(0.5);
    const float dragged = PlaceOf(rewards).y;
    EXPECT_GT(dragged, before + 40);
    Scroll(rewards, -1);
    RunSeconds(0.5);
    EXPECT_LT(PlaceOf(rewards).y, dragged - 40);
    Picture("achievements-scrolled");
}

} // namespace tests
