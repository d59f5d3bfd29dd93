#pragma once

#include "standin/Player.h"

#include <string_view>

// The shop's own check of funds, by a table's CostType: 1 gold coins, 2 diamonds, 3 fragments.
namespace standin::Purse {

inline std::string_view PropertyOf(int costType)
{
    switch (costType) {
    case 1: return "GoldCoin";
    case 2: return "Diamonds";
    case 3: return "Fragment";
    default: return {};
    }
}

inline std::string_view ShortageOf(int costType)
{
    return costType == 2 ? "noenoughdiamond" : costType == 3 ? "notenoughdebri" : "noenoughcoin";
}

// False, with the player told why, when the player has too little; then nothing is taken.
[[nodiscard]] inline bool Take(Player& player, int costType, int amount)
{
    const std::string_view property = PropertyOf(costType);
    if (property.empty() || amount < 0 || player.Int(property) < amount) {
        player.Tell(ShortageOf(costType));
        return false;
    }
    player.Set(property, player.Int(property) - amount);
    return true;
}

inline void Give(Player& player, int costType, int amount)
{
    if (const std::string_view property = PropertyOf(costType); !property.empty())
        player.Set(property, player.Int(property) + amount);
}

} // namespace standin::Purse
