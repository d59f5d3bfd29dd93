#include "client/net/KzNetObject.h"
#include "client/net/KzNetObjectManager.h"
#include "client/net/NetworkManager.h"
#include "client/ui/framework/PanelManager.h"
#include "standin/Server.h"
#include "tests/support/Journey.h"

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
