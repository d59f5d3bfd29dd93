#include "client/ui/economy/RankListPanel.h"
#include "engine/host/Input.h"
#include "standin/Player.h"
#include "tests/support/Journey.h"

namespace tests {
namespace {

Handle<RankListPanel> Ranks()
{
    return PanelManager::GetPanel<RankListPanel>("RankListPanel");
}

} // namespace

// Every board paged to its end, ten at a time, and two boards chosen within one frame, whose first answer
// is for a board no longer shown.
TEST_F(journey, ranks)
{
    Start();
    ReachLobby("ann", "secret", "Annie");
    PanelManager::OpenPanel("RankListPanel");
    const Locator ranks = In("RankListPanel");
    WaitFor(ranks.Named("scrollView").Named("name"));
    EXPECT_THAT(TextOf(ranks.Named("selfrank")), Reads("Not ranked"));
    EXPECT_THAT(TextOf(ranks.Named("title1")), Reads("Catches"));
    RunSeconds(0.5);
    Picture("day");

    const auto pageToEnd = [&](CLIENT_CUSTOM_MESSAGE_ENUM request) {
        Server().ForgetSent();
        const Vec2 list = PlaceOf(ranks.Named("scrollView"));
        WaitUntil("the whole board", [&] {
            if (Ranks()->Entries().size() == 25)
                return true;
            Input::Get().Push(InputEvents::Wheel{list, {0, -3}});
            return false;
        });
        RunSeconds(1);
        std::vector<int> fronts;
        for (const CustomParam& sent : Server().Sent(request))
            fronts.push_back(sent.GetInt(1));
        EXPECT_EQ(fronts, (std::vector<int>{10, 20})) << "requests of " << static_cast<int>(request);
        EXPECT_EQ(Ranks()->Entries().size(), 25u);
        EXPECT_EQ(Ranks()->Entries().back().top, 25);
    };
    pageToEnd(CLIENT_CUSTOMMSG_GET_CATCH_TOP);
    Picture("day-end");
    const std::vector<RankPlayerInfo> dayCatches = Ranks()->Entries();

    Click(ranks.Named("btn2"));
    WaitUntil("the hiders", [] { return Ranks()->Entries().size() == 10; });
    EXPECT_THAT(TextOf(ranks.Named("title1")), Reads("Wins"));
    pageToEnd(CLIENT_CUSTOMMSG_GET_SURVIVE_TOP);

    // Week, then seekers, in one frame: the answer for the week's hiders comes first and is dropped.
    for (const char* tab : {"week", "btn1"}) {
        const Vec2 place = PlaceOf(ranks.Named(tab));
        Input::Get().Push(InputEvents::Pointer{0, PointerPhase::Down, place});
        Input::Get().Push(InputEvents::Pointer{0, PointerPhase::Up, place});
    }
    RunSeconds(1);
    ASSERT_EQ(Ranks()->Entries().size(), 10u);
    EXPECT_EQ(Server().Sent(CLIENT_CUSTOMMSG_GET_SURVIVE_TOP_PLUS).size(), 1u);
    EXPECT_THAT(TextOf(ranks.Named("title1")), Reads("Catches"));
    pageToEnd(CLIENT_CUSTOMMSG_GET_CATCH_TOP_PLUS);
    Picture("week");

    Click(ranks.Named("btn2"));
    WaitUntil("the week's hiders", [] { return Ranks()->Entries().size() == 10; });
    pageToEnd(CLIENT_CUSTOMMSG_GET_SURVIVE_TOP_PLUS);

    // A player is the same player on every board: one level, one look, one guild.
    for (const RankPlayerInfo& week : Ranks()->Entries()) {
        const auto day = std::ranges::find(dayCatches, week.name, &RankPlayerInfo::name);
        ASSERT_NE(day, dayCatches.end()) << week.name;
        EXPECT_EQ(std::tie(day->rguid, day->level, day->hat, day->guildname),
                  std::tie(week.rguid, week.level, week.hat, week.guildname))
            << week.name;
    }

    // The player's own guild is shown as it was typed, and a tap on a line shows that player's card.
    Server().PlayerNamed("Annie").Set("GuildName", "<color=#00FF00>Fox</color>");
    // Catches for each game to a tenth, as the lines above have them.
    Server().PlayerNamed("Annie").Set("WeekSeekerGames", 2);
    Server().PlayerNamed("Annie").Set("WeekSeekerCatchs", 7);
    Click(ranks.Named("btn1"));
    WaitUntil("the week's seekers", [] { return Ranks()->Entries().size() == 10; });
    EXPECT_EQ(TextOf(ranks.Named("guild_name")), "<color=#00FF00>Fox</color>");
    EXPECT_EQ(TextOf(ranks.Named("p_num3")), "3.5");
    const std::string third = Ranks()->Entries()[2].name;
    const Locator card = In("FriendInfoPanel");
    // A stranger's card offers friendship; once that player is a friend, a talk.
    for (const bool befriended : {false, true}) {
        Click(ranks.Named("scrollView").Row(third).Named("name").Nth(0));
        WaitForPanel("FriendInfoPanel");
        WaitUntil("the card", [&] { return TextOf(card.Named("name")) == third; });
        RunSeconds(0.5);
        EXPECT_EQ(IsShown(card.Named("addfriend")), !befriended);
        EXPECT_EQ(IsShown(card.Named("msg")), befriended);
        if (!befriended)
            Picture("card");
        Click(card.Calling("CloseClick"));
        WaitForGone(card);
        if (befriended)
            break;
        const RankPlayerInfo& entry = Ranks()->Entries()[2];
        Server().PlayerNamed("Annie").AddRow("friend_rec", entry.name, entry.rguid, entry.level, 1,
                                             std::int64_t{0}, entry.rolekey, entry.hat, 0, std::string());
        RunFrames(2);
    }

    Click(ranks.Calling("AwardClick"));
    WaitFor(ranks.Named("awardview").Named("num"));
    RunSeconds(0.5);
    EXPECT_EQ(TextOf(ranks.Named("awardview").Named("num").Nth(0)), "x300");
    Picture("awards");
}

} // namespace tests
