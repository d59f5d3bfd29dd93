#pragma once

#include "engine/base/Clock.h"
#include "engine/base/Service.h"

namespace engine {

// The running engine's clocks. Times are seconds since start-up.
class Time : public Service<Time> {
public:
    // A longer frame counts as this long, so that a stall does not throw things through walls.
    static constexpr double MaxDelta = 1.0 / 3;

    explicit Time(Clock& clock);

    // The length of the current frame.
    static float Delta() { return static_cast<float>(Get().m_delta); }
    // The frame clock: the sum of all frame lengths.
    static double Now() { return Get().m_now; }
    static double Real() { return Get().m_clock.Seconds() - Get().m_start; }
    static std::int64_t UtcMilliseconds() { return Get().m_clock.UtcMilliseconds(); }
    static std::int64_t Frame() { return Get().m_frame; }

    void BeginFrame();
    // Sleeps until the current frame has lasted this long.
    void PadFrame(double seconds);

private:
    Clock& m_clock;
    double m_start;
    double m_frameStart;
    double m_delta = 0;
    double m_now = 0;
    std::int64_t m_frame = 0;
};

} // namespace engine
