#include "benchmarks/Bench.h"
#include "client/ui/framework/PanelManager.h"
#include "standin/Player.h"
#include "standin/match/Match.h"
#include "standin/match/MatchTopic.h"

#include <malloc.h>

namespace benchmarks {
namespace {

constexpr int FirstCounted = 5;
constexpr int Cycles = 50;

struct Resident {
    double before = 0;
    double kept = 0;
};

// What the program keeps. The allocator holds on to freed memory as it sees fit, by 10 to 20 MB here from one
// cycle to the next; that is handed back first, or the reading would tell more of the allocator than of
// leaks.
Resident Kept()
{
    Resident resident{.before = Bench::ResidentMegabytes()};
    malloc_trim(0);
    resident.kept = Bench::ResidentMegabytes();
    return resident;
}

} // namespace

// From the lobby into a match of bots, through its phases as the console's `phase` ends them, past the
// settlement and back; what stays resident after the first few is what the cycles leak.
TEST_F(bench, cycle_growth)
{
    Start();
    ReachLobby("ann", "secret");
    standin::Player& ann = Server().PlayerNamed("annie");
    auto& matches = Server()->GetTopic<standin::MatchTopic>();
    Resident first;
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
            first = Kept();
    }
    const Resident last = Kept();
    fmt::print(stderr,
               "cycle_growth: resident after cycle {} {:.1f} MB, after cycle {} {:.1f} MB ({:.1f} and {:.1f} "
               "MB before the allocator gave its free memory back)\n",
               FirstCounted, first.kept, Cycles, last.kept, first.before, last.before);
    Record("cycle_growth", last.kept - first.kept);
}

} // namespace benchmarks
