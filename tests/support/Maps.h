#pragma once

namespace tests {

// Maps of the scene list that the tests play on. The market is the larger.
constexpr int Office = 101;
constexpr int Market = 102;

} // namespace tests
