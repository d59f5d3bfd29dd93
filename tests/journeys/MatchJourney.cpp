#include "client/net/KzNetObjectManager.h"
#include "client/ui/framework/PanelManager.h"
#include "standin/Player.h"
#include "standin/match/Match.h"
#include "standin/match/MatchTopic.h"
#include "tests/support/Journey.h"

namespace tests {
namespace {

constexpr int Market = 102;

int Camp()
{
    return KzNetObjectManager::MainPlayer()->GetPropInt("RoomCamp");
}

// A match of one person and bots, started as a queue would start it once the lobby is reached.
#define HIDESEEK_PLAY(camp)                                                                                  \
    Start();                                                                                                 \
    ReachLobby("ann", "secret");                                                                             \
    standin::Match& match =                                                                                  \
        Server()->GetTopic<standin::MatchTopic>().Start({.players = {&Server().PlayerNamed("annie")},        \
                                                         .sceneId = Market,                                  \
                                                         .firstCamp = camp,                                  \
                                                         .calmBots = true});                                 \
    WaitForPanel("NewCombatPanel");                                                                          \
    WaitForPanel("SkillPanel");                                                                              \
    const auto nextPhase = [&](const std::string& hint) {                                                    \
        match.EndPhase();                                                                                    \
        WaitForText(hint);                                                                                   \
    }

TEST_F(journey, hider)
{
    HIDESEEK_PLAY(PlayerType::Hider);
    EXPECT_EQ(Camp(), static_cast<int>(PlayerType::Hider));
    WaitForText("Waiting for players…");
    Picture("waiting");
    nextPhase("Get ready! Have a look around the map");
    Picture("camp");
    nextPhase("You hide! Find a good spot and lock in place");
    Picture("hiding");

    const Locator skills = In("SkillPanel");
    const std::string model = KzNetObjectManager::MainPlayer()->GetPropString("ModelName");
    Click(skills.Calling("ChangeModelClick"));
    WaitUntil("a new shape",
              [&] { return KzNetObjectManager::MainPlayer()->GetPropString("ModelName") != model; });
    Click(In("DualTouchPanel").Calling("LockClick"));
    WaitUntil("the lock", [] { return KzNetObjectManager::MainPlayer()->GetPropInt("LockStatus") == 1; });
    Picture("locked");

    nextPhase("Hiders win by staying unfound until time is up");
    WaitForText("The hunt is on!");
    Click(skills.Calling("PlayWhistleClick"));
    Click(skills.Calling("PlayEggClick"));
    RunSeconds(1);
    EXPECT_FALSE(Server().Sent(CLIENT_CUSTOMMSG_OPERATION).empty());
    EXPECT_EQ(KzNetObjectManager::MainPlayer()->GetPropInt("Dead"), 0);
    Picture("hunt");

    nextPhase("Hiders win!");
    Picture("result");
    WaitForPanel("SettlePanel", 10);
    WaitForText("Victory!");
    // The result's interstitial stands over the settlement until it is skipped.
    Click(In("AdvertCardPanel").Showing("Skip"));
    WaitForGone(In("AdvertCardPanel"));
    Picture("settlement");
    Click(In("SettlePanel").Calling("ExitClick"));
    WaitUntil("the lobby", [] { return PanelManager::IsOpen("HobbyPanel"); });
}

} // namespace
} // namespace tests
