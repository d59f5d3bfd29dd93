#include "benchmarks/Bench.h"
#include "standin/Player.h"
#include "standin/match/Match.h"
#include "standin/match/MatchTopic.h"

namespace benchmarks {
namespace {

constexpr int Players = 40;
// Of each kind, in each of the two phases in which bots move.
constexpr int Frames = 150;

} // namespace

// A full match of one person and bots: hiders run for their hideouts, then seekers roam, with name tags over
// everyone, the HUD, and the whistle's effect.
TEST_F(bench, match)
{
    Start();
    ReachLobby("ann", "secret");
    standin::Player& ann = Server().PlayerNamed("annie");
    ResetPeak();
    standin::Match* match = nullptr;
    const double entry = Seconds([&] {
        match = &Server()->GetTopic<standin::MatchTopic>().Start(
            {.players = {&ann}, .sceneId = Market, .size = Players, .firstCamp = PlayerType::Hider});
        SecondsUntil("the map to load", [&] { return ann.IsReady(); });
    });
    Record("scene_entry", entry);
    WaitForPanel("SkillPanel");
    ASSERT_EQ(match->GetStage().Players().size(), static_cast<std::size_t>(Players));

    std::vector<double> drawn, logic;
    double drawnCpu = 0;
    const auto measure = [&] {
        for (int frame = 0; frame < Frames; ++frame) {
            const FrameCost cost = TimedFrame(true);
            drawn.push_back(cost.seconds);
            drawnCpu += cost.cpuSeconds;
        }
        for (int frame = 0; frame < Frames; ++frame)
            logic.push_back(TimedFrame(false).seconds);
    };
    match->EndPhase();
    WaitForText("Get ready! Have a look around the map");
    match->EndPhase();
    WaitForText("You hide! Find a good spot and lock in place");
    measure();
    match->EndPhase();
    WaitForText("The hunt is on!");
    Click(In("SkillPanel").Calling("PlayWhistleClick"));
    measure();
    ASSERT_FALSE(match->IsOver());

    Record("match_frame", Percentile(drawn, 0.99) * 1000);
    Record("match_cpu", drawnCpu / static_cast<double>(drawn.size()) * 1000);
    Record("match_logic", Percentile(logic, 0.99) * 1000);
    Record("match_memory", PeakMegabytes());
    Picture("benchmark");
}

} // namespace benchmarks
