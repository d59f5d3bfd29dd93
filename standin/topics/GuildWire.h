#pragma once

#include "client/net/wire/SocialCommands.h"
#include "standin/Topic.h"

// What the guild topic's two files both speak: the positions as the wire numbers them, and its message.
namespace standin {

class Player;

namespace guild_wire {

inline constexpr int Leader = static_cast<int>(client::guild_pos_leader);
inline constexpr int Aide = static_cast<int>(client::guild_pos_aide);
inline constexpr int Elite = static_cast<int>(client::guild_pos_elite);
inline constexpr int Ordinary = static_cast<int>(client::guild_pos_member);

} // namespace guild_wire

void SendGuild(const Player& player, int sub, CustomParam args = {});

} // namespace standin
