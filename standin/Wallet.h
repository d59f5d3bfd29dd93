#pragma once

#include "standin/Player.h"

// A player's money and level, which ProfileTopic declares.
namespace standin {

enum class Currency { GoldCoin, Diamonds, Fragment };

int Balance(const Player& player, Currency currency);
void Pay(Player& player, Currency currency, int amount);
// False when the player has too little, and has been told so; then nothing is taken.
[[nodiscard]] bool Charge(Player& player, Currency currency, int amount);
// Raises "Level" as it adds up: the second takes 100, the third 200 more, and so on.
void GiveExperience(Player& player, int amount);

} // namespace standin
