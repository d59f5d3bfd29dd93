/*
 * Times the client in real seconds, frame by frame, and reads the process's CPU time and memory
 * from the kernel. Look and SecondsUntil both run their frames through TimedFrame, which moves the
 * journey's clock by one FrameTime for each, however long the frame really took.
 */
#include "benchmarks/Bench.h"

#include "engine/Engine.h"

#include <GLES3/gl3.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace benchmarks {
namespace {

using Steady = std::chrono::steady_clock;

double Since(Steady::time_point start)
{
    return std::chrono::duration<double>(Steady::now() - start).count();
}

// A field of /proc/self/status, which gives it in kB.
double StatusMegabytes(std::string_view field)
{
    std::ifstream status("/proc/self/status");
    // The colon has to follow at once, or a longer name that begins with this one would match.
    // stod skips the blanks and stops at the unit: "VmRSS:  204800 kB" gives 200.
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field) && line.size() > field.size() && line[field.size()] == ':')
            return std::stod(line.substr(field.size() + 1)) / 1024;
    throw std::runtime_error(fmt::format("no {} in /proc/self/status", field));
}

} // namespace

Bench::Bench()
{
    m_options.window.size = {1280, 720};
}

Bench::FrameCost Bench::TimedFrame(bool drawing)
{
    // All this comes before the timers start, so that the server's work is not counted as the
    // client's.
    m_clock.Advance(FrameTime);
    Server().Settle();
    Engine& engine = Engine::Get();
    engine.SetDrawing(drawing);
    const double cpuStart = CpuSeconds();
    const Steady::time_point start = Steady::now();
    engine.RunFrame();
    // GL calls may return before their work is done; waiting here brings the rest of it into both
    // figures.
    if (drawing)
        glFinish();
    const FrameCost cost{Since(start), CpuSeconds() - cpuStart};
    engine.SetDrawing(false);
    return cost;
}

void Bench::Look(int frames)
{
    for (int frame = 0; frame < frames; ++frame)
        TimedFrame();
}

double Bench::SecondsUntil(const std::string& what, const std::function<bool()>& condition)
{
    const Steady::time_point start = Steady::now();
    while (!condition()) {
        // Looked at between frames only. A condition that holds from the start runs no frame at
        // all.
        if (Since(start) > 60)
            throw std::runtime_error("waited a minute in vain for " + what);
        TimedFrame();
    }
    return Since(start);
}

double Bench::Seconds(const std::function<void()>& work)
{
    const Steady::time_point start = Steady::now();
    work();
    return Since(start);
}

double Bench::CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double Bench::Percentile(std::vector<double> values, double fraction)
{
    if (values.empty())
        throw std::invalid_argument("no values to take a percentile of");
    std::ranges::sort(values);
    // The nearest rank, counted from 1: 300 values at 0.99 give rank 297, the fourth largest. The
    // clamp keeps a fraction of 0 from reaching before the first value.
    const auto rank = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(values.size())));
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

double Bench::ResidentMegabytes()
{
    return StatusMegabytes("VmRSS");
}

double Bench::PeakMegabytes()
{
    return StatusMegabytes("VmHWM");
}

void Bench::ResetPeak()
{
    // Writing 5 there sets the peak back to what is resident now.
    std::ofstream("/proc/self/clear_refs") << "5";
}

} // namespace benchmarks
