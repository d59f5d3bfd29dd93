#include "client/config/CareerTables.h"
#include "client/config/WareTables.h"
#include "standin/topics/ActivityTopic.h"
#include "standin/topics/Calendar.h"
#include "tests/standin/MatchFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

namespace tests {
namespace {

using standin::ActivityTopic;
using standin::Match;

constexpr std::string_view Tasks = "DailyActiveRec";

struct Progress {
    int current = 0;
    int target = 0;
    int state = 0;
    bool operator==(const Progress&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Progress& progress)
{
    return out << progress.current << "/" << progress.target << " state " << progress.state;
}

constexpr int InProgress = ActivityTopic::InProgress;
constexpr int Claimable = ActivityTopic::Claimable;

class CareerTopicsTest : public MatchFixture {
protected:
    int IdOf(std::string_view task)
    {
        for (const ActiveRewardCfg* row :
             m_server->GetTables().Get<ActiveRewardCfgLoader>().GetAllAwardInfo())
            if (row->Name == task)
                return row->ID;
        throw std::out_of_range(std::string(task));
    }

    Progress Achievement(std::string_view name)
    {
        for (const AchievementRewardCfg* row :
             m_server->GetTables().Get<AchievementRewardCfgLoader>().GetAllAchievementRewards())
            if (row->Name == name) {
                const int at = Ann().FindRow("AchievementRec", 0, row->ID);
                return {Ann().Cell("AchievementRec", at, 2).GetInt(),
                        Ann().Cell("AchievementRec", at, 3).GetInt(),
                        Ann().Cell("AchievementRec", at, 4).GetInt()};
            }
        throw std::out_of_range(std::string(name));
    }

    // The day's rows, by the text that names each task.
    std::map<std::string, Progress> Day()
    {
        std::map<std::string, Progress> day;
        const auto& table = m_server->GetTables().Get<ActiveRewardCfgLoader>();
        for (const standin::Row& row : Ann().Rows(Tasks)) {
            const ActiveRewardCfg* task = table.GetValue(row[0].GetInt());
            day[task ? task->Name : "?"] = {row[2].GetInt(), row[3].GetInt(), row[4].GetInt()};
        }
        return day;
    }

    Match& Start(PlayerType camp) { return MatchFixture::Start({.firstCamp = camp, .calmBots = true}); }

    // To the seeking with three, and with all five home.
    void EndPhases(Match& match, int phases)
    {
        for (int phase = 0; phase < phases; ++phase) {
            match.EndPhase();
            Run(0.2);
        }
    }
};

// Only what the server sees done is offered: the shop's opening sends it nothing.
TEST_F(CareerTopicsTest, TheDayOffersTheTasksThatTheServerCanSeeDone)
{
    EXPECT_EQ(Day(), (std::map<std::string, Progress>{{"task_login", {1, 1, Claimable}},
                                                      {"task_matches", {0, 3, InProgress}},
                                                      {"task_catch", {0, 5, InProgress}},
                                                      {"task_hide", {0, 2, InProgress}}}));
}

// Catches count as they are made, up to the task's target; a match counts once it is seen out, and a
// hider's only when it ends unfound. A task done can be claimed once, one in progress not at all.
TEST_F(CareerTopicsTest, MatchesCatchesAndHidingCountTowardsTheirTasks)
{
    Match& hunt = Start(PlayerType::Seeker);
    EndPhases(hunt, 3);
    const std::vector<standin::Player*> hiders = OfCamp(hunt, PlayerType::Hider);
    ASSERT_EQ(hiders.size(), 6u);
    for (int i = 0; i < 3; ++i)
        Strike(*hiders[i], 1);
    EXPECT_EQ(Day()["task_catch"], (Progress{3, 5, InProgress}));
    EXPECT_EQ(Day()["task_matches"], (Progress{0, 3, InProgress}));
    for (std::size_t i = 3; i < hiders.size(); ++i)
        Strike(*hiders[i], 1);
    Run(0.2);
    ASSERT_EQ(hunt.Phase(), clone_state_prize);
    EXPECT_EQ(Day()["task_catch"], (Progress{5, 5, Claimable}));
    EXPECT_EQ(Day()["task_matches"], (Progress{1, 3, InProgress}));
    EXPECT_EQ(Day()["task_hide"], (Progress{0, 2, InProgress}));
    EndPhases(hunt, 1);

    // Unfound to the end, twice.
    for (int round = 1; round <= 2; ++round) {
        Match& hiding = Start(PlayerType::Hider);
        EndPhases(hiding, 5);
        EXPECT_EQ(m_ann.SceneId(), Lobby);
        EXPECT_EQ(Day()["task_hide"], (Progress{round, 2, round == 2 ? Claimable : InProgress}));
    }
    EXPECT_EQ(Day()["task_matches"], (Progress{3, 3, Claimable}));

    // Caught: the match counts, the hiding does not.
    const int hide = Ann().FindRow(Tasks, 0, IdOf("task_hide"));
    Ann().SetCell(Tasks, hide, 4, InProgress);
    Ann().SetCell(Tasks, hide, 2, 0);
    Match& caught = Start(PlayerType::Hider);
    EndPhases(caught, 3);
    const std::vector<standin::Player*> seekers = OfCamp(caught, PlayerType::Seeker);
    ASSERT_FALSE(seekers.empty());
    standin::Player* seeker = seekers.front();
    seeker->position = Ann().position;
    caught.OnStrike(*seeker, Ann().Id(), Ann().position);
    EndPhases(caught, 2);
    EXPECT_EQ(Day()["task_hide"], (Progress{0, 2, InProgress}));

    const int score = Ann().Int("ActiveScore");
    m_ann.Send(CLIENT_CUSTOMMSG_GET_ACTIVE_POINT, IdOf("task_catch"));
    m_ann.Send(CLIENT_CUSTOMMSG_GET_ACTIVE_POINT, IdOf("task_catch"));
    m_ann.Send(CLIENT_CUSTOMMSG_GET_ACTIVE_POINT, IdOf("task_hide"));
    m_server.Settle();
    EXPECT_EQ(Ann().Int("ActiveScore"), score + 40);
    EXPECT_EQ(Day()["task_catch"].state, ActivityTopic::Claimed);
    EXPECT_EQ(m_ann.Take(SERVER_CUSTOMMSG_SYSINFO).size(), 2u);
}

// A seeker who leaves keeps the catches made, but has not seen the match out.
TEST_F(CareerTopicsTest, ASeekerWhoLeavesKeepsItsCatches)
{
    Match& hunt = Start(PlayerType::Seeker);
    EndPhases(hunt, 3);
    Strike(*OfCamp(hunt, PlayerType::Hider).front(), 1);
    m_ann.Send(CLIENT_CUSTOMMSG_LEAVE_CLONE_SCENE);
    m_server.Settle();
    EndPhases(hunt, 2);
    EXPECT_EQ(Day()["task_catch"], (Progress{1, 5, InProgress}));
    EXPECT_EQ(Day()["task_matches"], (Progress{0, 3, InProgress}));
}

// Past midnight the next match counts towards the new day, on which the player is there too.
TEST_F(CareerTopicsTest, PlayingOnPastMidnightStartsTheNewDay)
{
    Match& yesterday = Start(PlayerType::Hider);
    EndPhases(yesterday, 5);
    m_ann.Send(CLIENT_CUSTOMMSG_GET_ACTIVE_POINT, IdOf("task_login"));
    m_server.Settle();
    ASSERT_EQ(Ann().Int("ActiveScore"), 30);

    m_server->SetNow(m_server->Now() + standin::Calendar::DayMs);
    Match& today = Start(PlayerType::Seeker);
    EndPhases(today, 5);
    EXPECT_EQ(Ann().Int("ActiveScore"), 0);
    EXPECT_EQ(Day(), (std::map<std::string, Progress>{{"task_login", {1, 1, Claimable}},
                                                      {"task_matches", {1, 3, InProgress}},
                                                      {"task_catch", {0, 5, InProgress}},
                                                      {"task_hide", {0, 2, InProgress}}}));
}

// A claim made after midnight is judged by the new day: what was left unclaimed yesterday, a task or a
// chest, pays nothing, and the new day's login can be claimed at once.
TEST_F(CareerTopicsTest, AClaimAfterMidnightIsJudgedByTheNewDay)
{
    m_ann.Send(CLIENT_CUSTOMMSG_GET_ACTIVE_POINT, IdOf("task_login"));
    m_server.Settle();
    ASSERT_EQ(Ann().Int("ActiveScore"), 30);
    ASSERT_EQ(Ann().Cell("ActivePrizeRec", 0, 3).GetInt(), Claimable);
    Ann().SetCell(Tasks, Ann().FindRow(Tasks, 0, IdOf("task_catch")), 4, Claimable);
    const int gold = Ann().Int("GoldCoin");
    m_ann.Take(SERVER_CUSTOMMSG_SYSINFO);

    m_server->SetNow(m_server->Now() + standin::Calendar::DayMs);
    const int firstChest = m_server->GetTables().Get<ActivePointCfgLoader>().GetValue(0)->ID;
    m_ann.Send(CLIENT_CUSTOMMSG_GET_ACTIVE_PRIZE, firstChest, 2);
    m_ann.Send(CLIENT_CUSTOMMSG_GET_ACTIVE_POINT, IdOf("task_catch"));
    m_ann.Send(CLIENT_CUSTOMMSG_GET_ACTIVE_POINT, IdOf("task_login"));
    m_server.Settle();
    EXPECT_EQ(Ann().Int("GoldCoin"), gold);
    EXPECT_EQ(m_ann.Take(SERVER_CUSTOMMSG_SYSINFO).size(), 2u);
    EXPECT_EQ(Ann().Int("ActiveScore"), 30);
    EXPECT_EQ(Day(), (std::map<std::string, Progress>{{"task_login", {1, 1, ActivityTopic::Claimed}},
                                                      {"task_matches", {0, 3, InProgress}},
                                                      {"task_catch", {0, 5, InProgress}},
                                                      {"task_hide", {0, 2, InProgress}}}));
}

// The achievements for catches and for matches hidden through move as matches are seen out, as far as their
// targets.
TEST_F(CareerTopicsTest, MatchesSeenOutMoveTheAchievementsForCatchingAndHiding)
{
    for (int round = 0; round < 2; ++round) {
        Match& hunt = Start(PlayerType::Seeker);
        EndPhases(hunt, 3);
        for (standin::Player* hider : OfCamp(hunt, PlayerType::Hider))
            Strike(*hider, 1);
        EndPhases(hunt, 2);
    }
    EXPECT_EQ(Achievement("ach_catch_10"), (Progress{10, 10, Claimable}));
    EXPECT_EQ(Achievement("ach_survive_10"), (Progress{0, 10, InProgress}));
    Match& hiding = Start(PlayerType::Hider);
    EndPhases(hiding, 5);
    EXPECT_EQ(Achievement("ach_survive_10"), (Progress{1, 10, InProgress}));
    EXPECT_EQ(Ann().Int("HiderSurvivals"), 1);
}

// A purchase counts towards its achievement at once, not at the next login.
TEST_F(CareerTopicsTest, APurchaseMovesItsAchievementAtOnce)
{
    Ann().Set("GoldCoin", 5000);
    m_ann.Send(CLIENT_CUSTOMMSG_WEAPON_BUY, 2002);
    m_ann.Send(CLIENT_CUSTOMMSG_WEAPON_BUY, 2003);
    m_server.Settle();
    EXPECT_EQ(Achievement("ach_buy_5"), (Progress{2, 5, InProgress}));
}

// A disguise counts towards its achievement as it is gained, bought with fragments or drawn, not at the next
// login.
TEST_F(CareerTopicsTest, ADisguiseGainedMovesItsAchievementAtOnce)
{
    const auto owned = [&] {
        int count = 0;
        for (const char* store : {"CloneStore101", "CloneStore102"})
            for (const standin::Row& row : Ann().Rows(store))
                count += row[1].GetInt() == 1 ? 1 : 0;
        return count;
    };
    ASSERT_EQ(Achievement("ach_props_20"), (Progress{0, 20, InProgress}));
    const WarehouseItemCfg* prop =
        m_server->GetTables().Get<WareItemCfgLoader>().GetSceneItem(Office).front();
    m_ann.Send(CLIENT_CUSTOMMSG_PROP_BUY, Office, prop->name);
    m_server.Settle();
    ASSERT_EQ(owned(), 1);
    EXPECT_EQ(Achievement("ach_props_20"), (Progress{1, 20, InProgress}));

    // The diamond draw's prizes are all disguises, or fragments for one owned already.
    Ann().Set("Diamonds", 100000);
    m_ann.Send(CLIENT_CUSTOMMSG_DIAMONDS_PAY, 10);
    m_server.Settle();
    ASSERT_GT(owned(), 1);
    EXPECT_EQ(Achievement("ach_props_20"), (Progress{owned(), 20, InProgress}));
}

} // namespace
} // namespace tests
