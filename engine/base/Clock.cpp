#include "engine/base/Clock.h"

#include <chrono>
#include <cmath>
#include <thread>

namespace engine {

using namespace std::chrono;

SystemClock::SystemClock()
{
    m_start = Seconds();
}

double SystemClock::Seconds() const
{
    return duration<double>(steady_clock::now().time_since_epoch()).count() - m_start;
}

std::int64_t SystemClock::UtcMilliseconds() const
{
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void SystemClock::Sleep(double seconds)
{
    std::this_thread::sleep_for(duration<double>(seconds));
}

std::int64_t ManualClock::UtcMilliseconds() const
{
    return m_utcStart + std::llround(m_seconds * 1000);
}

} // namespace engine
