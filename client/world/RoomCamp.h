#pragma once

#include "client/net/KzNetObject.h"

namespace client {

// A player's side: the values of the property "RoomCamp".
enum class PlayerType { None, Seeker, Hider, Visitor };

inline PlayerType CampOf(KzNetObject& player)
{
    return PlayerType{player.GetPropInt("RoomCamp")};
}

} // namespace client
