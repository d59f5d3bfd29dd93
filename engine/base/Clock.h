#pragma once

#include <atomic>
#include <cstdint>

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;

    // Steady seconds since the clock was made.
    virtual double Seconds() const = 0;
    virtual std::int64_t UtcMilliseconds() const = 0;
    virtual void Sleep(double seconds) = 0;
};

class SystemClock final : public Clock {
public:
    SystemClock();

    double Seconds() const override;
    std::int64_t UtcMilliseconds() const override;
    void Sleep(double seconds) override;

private:
    double m_start = 0;
};

// Moves only when told to.
class ManualClock final : public Clock {
public:
    // The default is Wednesday 2026-01-07, 10:00 UTC.
    explicit ManualClock(std::int64_t utcStart = 1'767'780'000'000) : m_utcStart(utcStart) {}

    void Advance(double seconds) { m_seconds = m_seconds + seconds; }

    double Seconds() const override { return m_seconds; }
    std::int64_t UtcMilliseconds() const override;
    void Sleep(double seconds) override { Advance(seconds); }

private:
    std::int64_t m_utcStart;
    std::atomic<double> m_seconds = 0;
};

} // namespace engine
