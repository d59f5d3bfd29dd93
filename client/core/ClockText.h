#pragma once

#include <cstdint>
#include <string>

namespace client {

// A span as a clock shows it: minutes and seconds, or hours too, each part after the first in two digits,
// since "1:5" reads as a minute and fifty. Parts of a second are cut, and a negative span shows as none.
enum class ClockParts { Minutes, Hours };
std::string ClockText(std::int64_t seconds, ClockParts parts = ClockParts::Minutes);

} // namespace client
