#pragma once

#include "benchmarks/Budgets.h"
#include "tests/support/Journey.h"

#include <functional>
#include <string>
#include <vector>

namespace benchmarks {

using namespace tests;

// A journey at 1280x720 on the software renderer, with frames timed in real time.
class Bench : public Journey {
protected:
    Bench();

    struct FrameCost {
        double seconds;
        // Of every thread in the process, the software renderer's among them.
        double cpuSeconds;
    };

    // One frame of the client after the stand-in has settled, and what the client's part took: with drawing,
    // until the picture is finished.
    FrameCost TimedFrame(bool drawing = true);
    // Drawn frames, as a player who looks at the screen sees them: the first ones compile what it needs.
    void Look(int frames = 10);
    // Drawn frames until the condition holds, and the real seconds they took. Throws after a minute.
    double SecondsUntil(const std::string& what, const std::function<bool()>& condition);

public:
    static double Seconds(const std::function<void()>& work);
    // User and system time of all the process's threads so far.
    static double CpuSeconds();
    // The value below which that fraction of them lie.
    static double Percentile(std::vector<double> values, double fraction);

    static double ResidentMegabytes();
    // The most since the last ResetPeak.
    static double PeakMegabytes();
    static void ResetPeak();
};

// The suite's name in TEST_F(bench, name).
using bench = Bench;

} // namespace benchmarks
