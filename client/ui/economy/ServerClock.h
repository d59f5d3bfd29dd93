#pragma once

#include <cstdint>

namespace client {

// The server's time in milliseconds since 1970, as the lottery's and the career's countdowns need it.
std::int64_t ServerNow();

} // namespace client
