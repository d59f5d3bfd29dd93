#pragma once

#include "engine/base/Strings.h"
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

// Items by the reward tables' ids: gold, diamonds, fragments and draw vouchers.
inline constexpr int GoldItem = 21901001;
inline constexpr int DiamondItem = 21901002;
inline constexpr int FragmentItem = 21901003;
inline constexpr int VoucherItem = 21909001;

// "id,count,id,count...", each count times `times`. Unknown ids are skipped.
inline void GiveItems(Player& player, std::string_view list, int times = 1)
{
    const std::vector<std::string> parts = engine::Split(list, ',');
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        const int id = engine::ParseNumber<int>(parts[i]).value_or(0);
        const int count = engine::ParseNumber<int>(parts[i + 1]).value_or(0) * times;
        if (id == GoldItem)
            Give(player, 1, count);
        else if (id == DiamondItem)
            Give(player, 2, count);
        else if (id == FragmentItem)
            Give(player, 3, count);
        else if (id == VoucherItem)
            player.ToolBox().Give(VoucherItem, count);
    }
}

} // namespace standin::Purse
