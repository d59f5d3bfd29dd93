#pragma once

#include <string_view>

namespace client {

// The band that a panel is sorted in.
enum class UILAYER { LOW, NORMAL, HIGH };

constexpr std::string_view EnumNames(UILAYER)
{
    return "LOW NORMAL HIGH";
}

} // namespace client
