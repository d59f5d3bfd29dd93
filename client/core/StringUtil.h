#pragma once

#include <string_view>

// Unlike the standard tests, these hold whichever of the two texts is the shorter.
namespace client::StringUtil {

constexpr bool StartsWithNonAlloc(std::string_view a, std::string_view b)
{
    return a.starts_with(b) || b.starts_with(a);
}

constexpr bool EndsWithNonAlloc(std::string_view a, std::string_view b)
{
    return a.ends_with(b) || b.ends_with(a);
}

} // namespace client::StringUtil
