#pragma once

#include "client/world/BaseEntity.h"

#include <string_view>

namespace client {

// A place on a character's model, whose children are the things that can be worn there.
struct Socket {
    std::string_view name;
    // What names the child to show: on a player, and on a display model.
    std::string_view playerProperty;
    std::string_view displayProperty;
    std::string_view whenMissing;

    // Shows that child and no other. False when the entity's model has no such socket.
    bool Show(const BaseEntity& entity, std::string_view child) const;
};

namespace Sockets {
inline constexpr Socket Weapon{"weapons", "Weapon", "ShopItemWeapon", "no find weapon point"};
inline constexpr Socket Head{"Head", "HeadDecoration", "ShopItemHead", "no find head point"};
inline constexpr Socket Waist{"Waist", "WaistDecoration", "ShopItemWaist", "no find waist point"};
inline constexpr Socket Effect{"Effect", "Effect", "ShopItemEffect", "no find effect point"};
inline constexpr Socket All[] = {Weapon, Head, Waist, Effect};
} // namespace Sockets

} // namespace client
