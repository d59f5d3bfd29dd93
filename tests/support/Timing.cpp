/*
 * Measures work in real time on the steady clock, so that tests can judge how its cost grows with
 * size.
 */
#include "tests/support/Timing.h"

#include <algorithm>
#include <chrono>

namespace tests {

double SecondsOf(const std::function<void()>& work)
{
    // Higher than any real run, so the first run replaces it.
    double least = 1e9;
    for (int run = 0; run < 3; ++run) {
        const auto start = std::chrono::steady_clock::now();
        work();
        least =
            std::min(least, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return least;
}

double GrowthOfTime(const std::function<void(int size)>& work, int small, int large)
{
    // For instance 0.4 seconds over 0.1 gives 4.
    return SecondsOf([&] { work(large); }) / SecondsOf([&] { work(small); });
}

} // namespace tests
