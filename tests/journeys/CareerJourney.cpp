#include "client/net/KzNetObject.h"
#include "client/net/KzNetObjectManager.h"
#include "client/net/NetworkManager.h"
#include "client/ui/framework/PanelManager.h"
#include "engine/ui/RectTransform.h"
#include "standin/Player.h"
#include "standin/Server.h"
#include "tests/support/Journey.h"

#include <fmt/format.h>

namespace tests {
namespace {

// Wednesday, 30 December 2026, 12:30 UTC: lunch time, Monday and Tuesday missed.
constexpr std::int64_t WednesdayLunch = 1798633800000;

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
    EXPECT_EQ(TextOf(career.Named("signTitle")), "\nGold");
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
    EXPECT_EQ(TextOf(career.Named("activeaward").Named("title").Nth(0)), "Log in today");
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

} // namespace tests
