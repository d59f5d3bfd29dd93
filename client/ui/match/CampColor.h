#pragma once

#include "client/net/wire/RoomCamp.h"

#include <string>

namespace client {

// Six hexadecimal digits without "#". Empty for who is neither seeker nor hider, and when the table has none.
std::string CampColor(PlayerType camp);

} // namespace client
