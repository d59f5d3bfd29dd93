#pragma once

#include "client/net/wire/MatchCommands.h"
#include "client/net/wire/RoomCamp.h"

namespace standin {

// The codes of the score records, which clients show as letters.
enum class Grade { None, A, B, C, D, S };

// How a match went for one player.
struct MatchResult {
    Client_Room_Mode mode = HIDING_CAT_MODE_TYPICAL;
    PlayerType camp = PlayerType::None;
    bool won = false;
    Grade grade = Grade::None;
    int goldCoins = 0;
    int experience = 0;
    int secondsPlayed = 0;

    // A seeker's.
    int catches = 0;
    int pickUps = 0;

    // A hider's.
    int secondsSurvived = 0;
    bool survived = false;
    int shapeChanges = 0;
    int eggs = 0;
    int whistles = 0;
};

} // namespace standin
