/*
 * Writes a count of seconds as clock text; the leading part never wraps, so 3725 gives "62:05" or,
 * with hours, "1:02:05".
 */
#include "client/core/ClockText.h"

#include <fmt/format.h>

#include <algorithm>

namespace client {

std::string ClockText(std::int64_t seconds, ClockParts parts)
{
    seconds = std::max<std::int64_t>(seconds, 0);
    if (parts == ClockParts::Hours)
        return fmt::format("{}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

} // namespace client
