#include "benchmarks/Bench.h"
#include "client/ui/framework/PanelManager.h"
#include "standin/Player.h"
#include "standin/match/Match.h"
#include "standin/match/MatchTopic.h"

namespace benchmarks {
namespace {

constexpr int Market = 102;
constexpr int FirstCounted = 5;
constexpr int Cycles = 50;

} // namespace

// From the lobby into a match of bots, through its phases as the console's `phase` ends them, past the
// settlement and back; what stays resident after the first few is what the cycles leak.
TEST_F(bench, cycle_growth)
{
    Start();
    ReachLobby("ann", "secret");
    standin::Player& ann = Server().PlayerNamed("annie");
    auto& matches = Server()->GetTopic<standin::MatchTopic>();
    double first = 0;
    for (int cycle = 1; cycle <= Cycles; ++cycle) {
        matches.Start({.players = {&ann}, .sceneId = Market, .calmBots = true});
        WaitForPanel("SkillPanel");
        // The waiting, the look around, the hiding and the hunt; the result then stands until the settlement.
        for (int phase = 0; phase < 4; ++phase) {
            matches.MatchOf(ann)->EndPhase();
            RunSeconds(1);
        }
        WaitForPanel("SettlePanel", 30);
        SkipAdvertIfShown();
        Click(In("SettlePanel").Calling("ExitClick"));
        WaitUntil("the lobby", [] { return InLobby() && PanelManager::IsOpen("HobbyPanel"); });
        RunFrames(5);
        if (cycle == FirstCounted)
            first = ResidentMegabytes();
    }
    const double last = ResidentMegabytes();
    fmt::print(stderr, "cycle_growth: {:.1f} MB resident after cycle {}, {:.1f} MB after cycle {}\n", first,
               FirstCounted, last, Cycles);
    Record("cycle_growth", last - first);
}

} // namespace benchmarks
