#pragma once

namespace client {

// A player's side: the values of the property "RoomCamp".
enum class PlayerType { None, Seeker, Hider, Visitor };

} // namespace client
