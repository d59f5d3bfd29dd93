#pragma once

#include "standin/match/Match.h"

#include <vector>

namespace standin {

struct Match::Member {
    std::int64_t guid = 0;
    bool isBot = false;
    // Of the team that the setup names.
    bool team = false;
    PlayerType camp = PlayerType::None;
    bool dead = false;
    bool gone = false;
    bool locked = false;
    MatchResult result;
    double lastMoved = -1000;
    double deathTime = 0;
    // A bot's way, and what it does at its end.
    std::vector<int> route;
    int hideout = -1;
    double nextStep = 0;
    double nextLook = 0;
};

} // namespace standin
