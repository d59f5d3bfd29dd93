/*
 * Measures frames between BeginFrame calls; capping the delta lets Now fall behind Real, while
 * PadFrame sleeps off what remains since the frame's uncapped start.
 */
#include "engine/base/Time.h"

#include <algorithm>

namespace engine {

Time::Time(Clock& clock) : m_clock(clock), m_start(clock.Seconds()), m_frameStart(m_start) {}

void Time::BeginFrame()
{
    const double now = m_clock.Seconds();
    m_delta = std::min(now - std::exchange(m_frameStart, now), MaxDelta);
    m_now += m_delta;
    ++m_frame;
}

void Time::PadFrame(double seconds)
{
    const double left = m_frameStart + seconds - m_clock.Seconds();
    if (left > 0)
        m_clock.Sleep(left);
}

} // namespace engine
