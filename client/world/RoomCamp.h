/*
 * Reads a player's camp by converting the "RoomCamp" number to PlayerType.
 */
#pragma once

#include "client/net/KzNetObject.h"
#include "client/net/wire/RoomCamp.h"

namespace client {

inline PlayerType CampOf(KzNetObject& player)
{
    return PlayerType{player.GetPropInt("RoomCamp")};
}

} // namespace client
