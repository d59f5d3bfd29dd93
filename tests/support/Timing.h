#pragma once

#include <functional>

namespace tests {

// The seconds that `work` takes: the least of three runs, which a busy machine disturbs least.
double SecondsOf(const std::function<void()>& work);

// How many times longer `work(large)` takes than `work(small)`. Time in proportion to the size makes it
// large / small; time in its square, that squared.
double GrowthOfTime(const std::function<void(int size)>& work, int small, int large);

} // namespace tests
