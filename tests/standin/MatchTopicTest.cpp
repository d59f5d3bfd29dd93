/*
 * Plays whole matches on a test server with a manual clock and checks both what the scripted
 * client, ann, is told and what the server itself holds. The tests start a match through the
 * topic, end its phases early to move it on, send client commands, and let the server settle
 * before reading the outcome. Messages wait at the client until Take removes them, so a test often
 * takes a kind of message and drops it first, to count only those that come afterwards. SeekerTest
 * builds on the same fixture and begins with the hunt open and ann seeking.
 */
#include "standin/match/MatchTopic.h"

#include "client/net/wire/MatchCommands.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "standin/Player.h"
#include "standin/Stage.h"
#include "standin/match/Match.h"
#include "tests/support/Maps.h"
#include "tests/support/TestLog.h"
#include "tests/support/TestServer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace tests {
namespace {

using standin::Match;
using standin::MatchSetup;
using standin::MatchTopic;
using testing::Contains;

constexpr int Lobby = 1;
constexpr int BombItem = 21904001;

class MatchTopicTest : public testing::Test {
protected:
    standin::Player& Ann() { return m_server.PlayerNamed("ann"); }
    MatchTopic& Topic() { return m_server->GetTopic<MatchTopic>(); }

    // An empty player list becomes ann alone, and a scene of 0 becomes the market. Settling before
    // the return lets the messages of the start reach the client, so a test can read its
    // properties at once.
    Match& Start(MatchSetup setup)
    {
        if (setup.players.empty())
            setup.players = {&Ann()};
        if (setup.sceneId == 0)
            setup.sceneId = Market;
        Match& match = Topic().Start(std::move(setup));
        m_server.Settle();
        return match;
    }

    // Runs the server's clock on in small steps, as a game would, keeping the bots' moves that the client
    // sees.
    void Run(double seconds)
    {
        // Adding 0.1 is not exact, so a run can take one step more than its seconds suggest:
        // Run(0.2) takes two steps, but Run(1) takes eleven, since ten tenths add up to just under
        // 1.
        for (double done = 0; done < seconds; done += 0.1) {
            m_clock.Advance(0.1);
            m_server.Settle();
            // Values 3 to 5 of a move are its position. They are taken at each step, so m_moves
            // keeps them in the order they came, over all runs of a test.
            for (const CustomParam& move : m_ann.Take(SERVER_CUSTOMMSG_MOVE))
                m_moves.push_back({move.GetFloat(3), move.GetFloat(4), move.GetFloat(5)});
        }
    }

    // Until the phase changes.
    void RunPhase(Match& match)
    {
        // Kept before the phase is ended, to compare with afterwards. The check leaves only this
        // helper when it fails, not the test that called it, so tests that depend on a certain
        // phase check it themselves.
        const CloneState phase = match.Phase();
        match.EndPhase();
        Run(0.2);
        ASSERT_NE(match.Phase(), phase);
    }

    // Object 0 stands for the scene. The value is the client's copy, so this also proves that the
    // server has sent it.
    int Scene(const char* property) { return m_ann.Property(0, property).GetInt(); }

    const standin::Stage& StageOf(Match& match) { return match.GetStage(); }

    TestLog m_log;
    // The server is built with the clock, and members are built in this order and destroyed in
    // reverse, so the clock must stay above the server.
    ManualClock m_clock;
    TestServer m_server{m_clock};
    // Joins while the fixture is built, so ann is known to the server before any test starts a
    // match for her.
    ScriptedClient& m_ann = m_server.Join("ann");
    std::vector<Vec3> m_moves;
};

// A hider's whole round: the phases in order, each told with its times first; the pick-ups once the map is
// in; bots that hide and lock along the map's walkways; the winner before the prize; the records, the rewards
// and the way home.
TEST_F(MatchTopicTest, AHiderPlaysARoundWithBotsThroughEveryPhase)
{
    // Read before the match, since the prize is checked as a difference at the end.
    const int gold = Ann().Int("GoldCoin");
    Match& match = Start({.firstCamp = PlayerType::Hider});
    ASSERT_EQ(m_ann.SceneId(), Market);
    EXPECT_EQ(Scene("CloneState"), 0);
    EXPECT_EQ(m_ann.Property(m_ann.Id(), "RoomCamp").GetInt(), static_cast<int>(PlayerType::Hider));
    EXPECT_GT(m_ann.Property(0, "RoomID").GetLong(), 100000);
    // Six hiders, whose rows are counted below, and two seekers.
    EXPECT_EQ(Scene("AliveHiderNum") + Scene("AliveSeekerNum"), 8);

    const std::vector<CustomParam> pickUps = m_ann.Take(SERVER_CUSTOMMSG_PICKUP_ITEM_LIST);
    ASSERT_EQ(pickUps.size(), 1u);
    EXPECT_GT(pickUps[0].Count(), 1);
    // One value stands before the items, then six for each of them: a list of two items counts 13,
    // and 12 divides by 6.
    EXPECT_EQ((pickUps[0].Count() - 1) % 6, 0);

    // Drops the changes of the start, so that the positions found below belong to one phase only.
    m_ann.TakeChanges();
    for (const int phase : {1, 2, 3}) {
        RunPhase(match);
        const std::vector<std::string> changes = m_ann.TakeChanges();
        // A name that is not among the changes gives the length of the list, so a missing
        // "EndCloneTime" cannot come before "CloneState" and fails the check.
        const auto at = [&](const char* name) { return std::ranges::find(changes, name) - changes.begin(); };
        EXPECT_EQ(Scene("CloneState"), phase);
        EXPECT_LT(at("EndCloneTime"), at("CloneState")) << phase;
        // The times are in milliseconds, the phase lengths in seconds.
        EXPECT_EQ(m_ann.Property(0, "EndCloneTime").GetLong() - m_ann.Property(0, "StartCloneTime").GetLong(),
                  static_cast<std::int64_t>(Match::PhaseSeconds[phase] * 1000));
        // Gives the bots nearly the whole phase to walk and lock. The last second is left over so
        // that the phase does not end by itself; the next RunPhase would then end the hunt instead
        // of opening it.
        if (phase == 2)
            Run(Match::PhaseSeconds[2] - 1);
    }

    // Every bot hider has found a place of its own and locked there, having walked only between linked
    // points.
    const std::vector<standin::Row>& hiders = StageOf(match).Rows("HiderObjRec");
    ASSERT_EQ(hiders.size(), 6u);
    int locked = 0;
    // Column 7 holds 2 for a hider that has locked. Ann has a row too but never locks, hence five
    // of six.
    for (const standin::Row& row : hiders)
        locked += row[7].GetInt() == 2 ? 1 : 0;
    EXPECT_EQ(locked, 5);
    ASSERT_FALSE(m_moves.empty());
    // The walkways are read from the server's own map file, so the check follows the map when its
    // points change.
    const Json plan = Json::Parse(*ReadFile(m_server->Options().contentFolder / "maps" / "102.json"));
    const Json::Array& points = plan.At("waypoints").AsArray();
    const auto pointAt = [&](std::size_t i) {
        const Json::Array& at = points.at(i).At("at").AsArray();
        return Vec3(at[0].AsNumber(), at[1].AsNumber(), at[2].AsNumber());
    };
    // A move passes if it lies within 0.05 of a line between two linked points, whichever they
    // are.
    for (const Vec3& move : m_moves) {
        bool onWay = false;
        for (std::size_t a = 0; a < points.size() && !onWay; ++a)
            for (const Json& link : points[a].At("links").AsArray()) {
                // A link is the index of another point in the same list.
                const Vec3 from = pointAt(a), to = pointAt(static_cast<std::size_t>(link.AsInteger()));
                // How far along the line the nearest point lies, from 0 to 1. On a line from (0,
                // 0, 0) to (10, 0, 0), a move at (4, 0, 0.03) gives 0.4 and lies 0.03 away, so it
                // passes. One at (12, 0, 0) gives 1.2, is held to 1, and lies 2 away, so it fails.
                // Without the clamp, the line would run on past both its ends.
                const float along =
                    std::clamp(glm::dot(move - from, to - from) / glm::dot(to - from, to - from), 0.0f, 1.0f);
                onWay = onWay || glm::distance(from + along * (to - from), move) < 0.05f;
            }
        EXPECT_TRUE(onWay) << move.x << " " << move.z;
    }

    // Ann is never found, since she stands far from the seekers' door and bots look only close by.
    m_ann.TakeChanges();
    RunPhase(match);
    const std::vector<std::string> changes = m_ann.TakeChanges();
    const auto at = [&](const char* name) { return std::ranges::find(changes, name) - changes.begin(); };
    EXPECT_EQ(Scene("CloneState"), 4);
    EXPECT_LT(at("MatchState"), at("CloneState"));
    // The first column holds the player's guid, and a negative row means that none was found.
    const int row = StageOf(match).FindRow("HiderObjRec", 0, Ann().Guid());
    ASSERT_GE(row, 0);
    const int coins = StageOf(match).Cell("HiderObjRec", row, 9).GetInt();
    // The hunt may end either way, so the grade and the win are checked only when the hiders have
    // won. The coins and the game count are checked whoever won.
    if (Scene("MatchState") == 2) {
        EXPECT_EQ(StageOf(match).Cell("HiderObjRec", row, 8).GetInt(), static_cast<int>(standin::Grade::A));
        EXPECT_EQ(Ann().Int("HiderWins"), 1);
    }
    EXPECT_GT(coins, 0);
    // The coins written in the record must be just what the purse has gained.
    EXPECT_EQ(Ann().Int("GoldCoin"), gold + coins);
    EXPECT_EQ(Ann().Int("HiderGames"), 1);

    // Not RunPhase, which would ask the match for its phase again after its end.
    match.EndPhase();
    Run(0.3);
    EXPECT_EQ(m_ann.SceneId(), Lobby);
}

// The setup names no side, so the topic chooses one. Its choice has to carry over from match to
// match on the same server for the sides to alternate.
TEST_F(MatchTopicTest, APersonAloneAmongBotsTakesTurnsAtEachSide)
{
    std::vector<int> camps;
    for (int round = 0; round < 3; ++round) {
        Match& match = Start({});
        camps.push_back(m_ann.Property(m_ann.Id(), "RoomCamp").GetInt());
        // Phases 0 to 4 need at most five ends. The scene is checked first, so that no phase is
        // ended once ann has left the market.
        for (int phase = 0; phase < 5 && m_ann.SceneId() == Market; ++phase) {
            match.EndPhase();
            Run(0.2);
        }
        ASSERT_EQ(m_ann.SceneId(), Lobby);
    }
    EXPECT_EQ(camps, (std::vector<int>{2, 1, 2}));
}

// A match with ann as a seeker, already in the hunt, and the means to strike at chosen hiders.
class SeekerTest : public MatchTopicTest {
protected:
    void SetUp() override
    {
        m_match = &Start({.firstCamp = PlayerType::Seeker, .calmBots = true});
        // Three ends lead from phase 0 to 3. A failure inside RunPhase would not stop this method,
        // but the check after the loop does, and the test's body is then not run.
        for (int phase = 0; phase < 3; ++phase)
            RunPhase(*m_match);
        ASSERT_EQ(Scene("CloneState"), 3);
        // Drops the tips shown on the way here, so that a test counts only those of its own
        // catches.
        m_ann.Take(SERVER_CUSTOMMSG_CLONE_SCENE_TIPS);
    }

    // Goes by the camp alone and not by "Dead", so a caught hider who is still on the stage is
    // listed as well.
    std::vector<standin::Player*> Hiders()
    {
        std::vector<standin::Player*> hiders;
        for (standin::Player* player : m_match->GetStage().Players())
            if (player->Int("RoomCamp") == static_cast<int>(PlayerType::Hider))
                hiders.push_back(player);
        return hiders;
    }

    // Puts ann at that distance along x directly on the server, without walking there, then sends
    // the strike as her client would. It is dealt with by the time this returns.
    void Strike(const standin::Player& target, float distance)
    {
        Ann().position = target.position + Vec3(distance, 0, 0);
        m_ann.Send(CLIENT_CUSTOMMSG_DAMAGE_TARGET, target.Id(), double(target.position.x), 0.0,
                   double(target.position.z));
        m_server.Settle();
    }

    Match* m_match = nullptr;
};

// A strike in reach catches; one out of reach, or at a thing, misses and is shown as such; the last catch
// ends the match for the seekers.
TEST_F(SeekerTest, StrikesCatchInReachAndTheLastCatchEndsTheMatch)
{
    // Listed once, so that the same indices serve for the whole test.
    std::vector<standin::Player*> hiders = Hiders();
    ASSERT_EQ(hiders.size(), 6u);
    Strike(*hiders[0], 6);
    std::vector<CustomParam> hits = m_ann.Take(SERVER_CUSTOMMSG_PLAYER_HIT);
    ASSERT_EQ(hits.size(), 1u);
    // A miss is still told to the client, with 0 in place of the target's id.
    EXPECT_EQ(hits[0].GetLong(2), 0);
    EXPECT_EQ(Scene("AliveHiderNum"), 6);

    Strike(*hiders[0], 1);
    hits = m_ann.Take(SERVER_CUSTOMMSG_PLAYER_HIT);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].GetLong(2), hiders[0]->Id());
    EXPECT_EQ(m_ann.Property(hiders[0]->Id(), "Dead").GetInt(), 1);
    EXPECT_EQ(Scene("AliveHiderNum"), 5);
    EXPECT_EQ(m_ann.Take(SERVER_CUSTOMMSG_CLONE_SCENE_TIPS).size(), 1u);

    // The caught are caught once.
    Strike(*hiders[0], 1);
    EXPECT_EQ(m_ann.Take(SERVER_CUSTOMMSG_PLAYER_HIT).at(0).GetLong(2), 0);

    // Starts at 1, since the first hider is already caught.
    for (std::size_t i = 1; i < hiders.size(); ++i)
        Strike(*hiders[i], 1);
    // The clock has to move on before the match is seen to end.
    Run(0.2);
    EXPECT_EQ(Scene("MatchState"), 1);
    EXPECT_EQ(Scene("CloneState"), 4);
    const int row = m_match->GetStage().FindRow("SeekerObjRec", 0, Ann().Guid());
    // Column 3 of a seeker's row counts the catches and column 7 holds the grade; the player's own
    // count must agree.
    EXPECT_EQ(m_match->GetStage().Cell("SeekerObjRec", row, 3).GetInt(), 6);
    EXPECT_EQ(m_match->GetStage().Cell("SeekerObjRec", row, 7).GetInt(), static_cast<int>(standin::Grade::S));
    EXPECT_EQ(Ann().Int("SeekerCatchs"), 6);
}

// The weapon a seeker wears adds its bonus to the reach, as the whole number the client adds up; the power
// pick-up adds to that for a while, and gives the weapon's bonus back when it ends.
TEST_F(MatchTopicTest, AWornWeaponLengthensTheSeekersReach)
{
    constexpr int PowerItem = 21904003;
    // Put on before the match starts, so that the bonus is there when the hunt opens.
    Ann().Set("Weapon", std::string("Weapon_Lollipop"));
    Match& match = Start({.firstCamp = PlayerType::Seeker, .calmBots = true});
    for (int phase = 0; phase < 3; ++phase)
        RunPhase(match);
    const auto bonus = [&] { return m_ann.Property(Ann().Id(), "AtkDisAdd").GetInt(); };
    EXPECT_EQ(bonus(), 2);

    // Past the bare reach and its slack, within the lollipop's.
    standin::Player* hider = nullptr;
    // Any hider will do; the loop keeps the last one.
    for (standin::Player* player : match.GetStage().Players())
        if (player->Int("RoomCamp") == static_cast<int>(PlayerType::Hider))
            hider = player;
    ASSERT_NE(hider, nullptr);
    // The same distance at which a strike misses in SeekerTest, where no weapon is set.
    Ann().position = hider->position + Vec3(6, 0, 0);
    m_ann.Take(SERVER_CUSTOMMSG_PLAYER_HIT);
    m_ann.Send(CLIENT_CUSTOMMSG_DAMAGE_TARGET, hider->Id(), double(hider->position.x), 0.0,
               double(hider->position.z));
    m_server.Settle();
    EXPECT_EQ(m_ann.Take(SERVER_CUSTOMMSG_PLAYER_HIT).at(0).GetLong(2), hider->Id());

    // Drops the earlier lists, so that the first one taken below is the one sent for the dropped
    // item.
    m_ann.Take(SERVER_CUSTOMMSG_PICKUP_ITEM_LIST);
    match.DropPickUp(PowerItem, Ann().position);
    m_server.Settle();
    const CustomParam list = m_ann.Take(SERVER_CUSTOMMSG_PICKUP_ITEM_LIST).at(0);
    std::int64_t power = 0;
    // Each group begins with the pick-up's own id, followed by its item number as text. With two
    // items the groups begin at 1 and 7.
    for (int i = 1; i + 1 < list.Count() + 1; i += 6)
        if (list.GetString(i + 1) == std::to_string(PowerItem))
            power = list.GetLong(i);
    ASSERT_NE(power, 0);
    m_ann.Send(CLIENT_CUSTOMMSG_OPERATION, static_cast<int>(OPR_CUSTOMMSG_PICKUP_CLIENT_ITEM), power);
    m_server.Settle();
    // The weapon's 2 and the power's 2.
    EXPECT_EQ(bonus(), 4);
    // Longer than the power lasts. The bonus must fall back to the weapon's 2, not to 0.
    Run(11);
    EXPECT_EQ(bonus(), 2);
}

// Each pick-up is taken once and goes from every client; a grenade joins the tool box and is thrown from it.
TEST_F(SeekerTest, PickUpsAreTakenOnceAndAGrenadeIsThrownFromTheToolBox)
{
    // The list sent at the start is still waiting, since SetUp takes only the tips.
    const CustomParam list = m_ann.Take(SERVER_CUSTOMMSG_PICKUP_ITEM_LIST).at(0);
    std::int64_t bomb = 0;
    for (int i = 1; i + 5 < list.Count() + 1; i += 6)
        if (list.GetString(i + 1) == std::to_string(BombItem))
            bomb = list.GetLong(i);
    // Ids in the list are not 0, so 0 means that no grenade was found, and there is nothing to
    // test.
    if (bomb == 0)
        GTEST_SKIP() << "no grenade lies on this map this time";
    // Both requests go out before the server settles, so the second asks for a pick-up that is
    // already gone. Only one removal may be told and only one grenade gained.
    for (int twice = 0; twice < 2; ++twice)
        m_ann.Send(CLIENT_CUSTOMMSG_OPERATION, static_cast<int>(OPR_CUSTOMMSG_PICKUP_CLIENT_ITEM), bomb);
    m_server.Settle();
    EXPECT_EQ(m_ann.Take(SERVER_CUSTOMMSG_DEL_PICKUP_ITEM).size(), 1u);
    EXPECT_EQ(Ann().ToolBox().Count(BombItem), 1);

    // The second throw finds the tool box empty and must show nothing.
    for (int twice = 0; twice < 2; ++twice)
        m_ann.Send(CLIENT_CUSTOMMSG_OPERATION, static_cast<int>(OPR_CUSTOMMSG_THROW_GRENADE), 1, 1, 0.0, 0.0,
                   1.0);
    m_server.Settle();
    const std::vector<CustomParam> throws = m_ann.Take(SERVER_CUSTOMMSG_THROW_GRENADE);
    ASSERT_EQ(throws.size(), 1u);
    EXPECT_EQ(throws[0].GetString(2), "Seeker_Prop_Bomb");
    EXPECT_EQ(Ann().ToolBox().Count(BombItem), 0);
}

// Skills wait for their cooldowns, but for changing shape, which only shows one; the hunt takes away the
// skills of the hiding.
TEST_F(MatchTopicTest, SkillsWaitForTheirCooldownsButChangingShapeDoesNot)
{
    Match& match = Start({.firstCamp = PlayerType::Hider, .calmBots = true});
    RunPhase(match);
    RunPhase(match);
    ASSERT_EQ(Scene("CloneState"), 2);
    std::vector<std::string> models;
    for (int twice = 0; twice < 2; ++twice) {
        // The clock stands still between the two rounds, so in the second one every cooldown begun
        // in the first is still running.
        for (const char* skill : {"5005", "5004", "5001"})
            m_ann.Send(CLIENT_CUSTOMMSG_OPERATION, static_cast<int>(OPR_CUSTOMMSG_CLIENT_USE_SKILL),
                       std::string(skill));
        m_server.Settle();
        // Noted after each round; two different models show that the second change of shape went
        // through.
        models.push_back(Ann().Text("ModelName"));
    }
    EXPECT_EQ(m_ann.Take(SERVER_CUSTOMMSG_HIDER_PLAY_WHISTLE).size(), 1u);
    EXPECT_EQ(m_ann.Take(SERVER_CUSTOMMSG_HIDER_PLAY_RUBBER).size(), 1u);
    EXPECT_NE(models[0], models[1]);
    EXPECT_EQ(Ann().FindRow("cooldown_rec", 0, 205) >= 0, true);

    // Lets the whistle's cooldown run out, so that the one sent in the hunt is refused by neither
    // the wait nor the phase.
    Run(10.5);
    RunPhase(match);
    // The rows stay in the record, with 0 in column 2.
    for (const char* skill : {"5001", "5002"})
        EXPECT_EQ(Ann().Cell("SkillRec", Ann().FindRow("SkillRec", 0, std::string(skill)), 2).GetInt(), 0)
            << skill;
    m_ann.Send(CLIENT_CUSTOMMSG_OPERATION, static_cast<int>(OPR_CUSTOMMSG_CLIENT_USE_SKILL),
               std::string("5005"));
    m_server.Settle();
    EXPECT_EQ(m_ann.Take(SERVER_CUSTOMMSG_HIDER_PLAY_WHISTLE).size(), 1u);
}

// Who leaves goes home at once and counts no longer; the match goes on without a person.
TEST_F(MatchTopicTest, APlayerWhoLeavesGoesHomeAndIsNoLongerCounted)
{
    Match& match = Start({.firstCamp = PlayerType::Hider, .calmBots = true});
    for (int phase = 0; phase < 3; ++phase)
        RunPhase(match);
    const int hiders = Scene("AliveHiderNum");
    m_ann.Send(CLIENT_CUSTOMMSG_LEAVE_CLONE_SCENE);
    m_server.Settle();
    EXPECT_EQ(m_ann.SceneId(), Lobby);
    // Read from the server's stage, since ann's client is in the lobby by now and no longer shows
    // this scene.
    EXPECT_EQ(match.GetStage().Int("AliveHiderNum"), hiders - 1);
    EXPECT_EQ(Topic().MatchOf(Ann()), nullptr);
}

} // namespace
} // namespace tests
