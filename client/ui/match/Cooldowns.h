#pragma once

#include "client/net/KzNetObject.h"
#include "engine/base/Math.h"

#include <cstdint>
#include <vector>

namespace client {

// A row of a player's "cooldown_rec". The times are the server's, in milliseconds.
struct Cooldown {
    int category = 0;
    std::int64_t start = 0;
    std::int64_t end = 0;
};

inline std::vector<Cooldown> CooldownsOf(KzNetObject& player)
{
    constexpr std::string_view Record = "cooldown_rec";
    std::vector<Cooldown> cooldowns;
    for (int row = 0; row < player.GetRecordRowNum(Record); ++row) {
        const auto cell = [&](int column) { return player.GetRecordValue(Record, row, column); };
        cooldowns.push_back({cell(0).GetInt32(), cell(1).GetInt64(), cell(2).GetInt64()});
    }
    return cooldowns;
}

// Whole seconds between two of the server's times, however far apart it puts them.
inline int SecondsBetween(std::int64_t from, std::int64_t to)
{
    return Saturate<int>((static_cast<double>(to) - static_cast<double>(from)) / 1000);
}

} // namespace client
