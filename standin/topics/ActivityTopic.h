#pragma once

#include "standin/Topic.h"

namespace standin {

// The day's tasks, whose points open the day's chests. Each task counts what the server sees done: a login,
// a match seen out, a catch, a match hidden through. A task of the table that names none of these is not
// offered, since nothing would ever count it; opening the shop, for one, tells the server nothing.
// Chests are rows of their PrizeType, counted from 0; a doubled claim pays twice.
class ActivityTopic final : public Topic {
public:
    enum State { Claimable = 0, Claimed = 1, InProgress = -1, Closed = 2 };
    enum class Deed { LogIn, MatchSeenOut, Catch, StayedHidden };

    explicit ActivityTopic(Server& server);

    void OnStart() override;
    void OnLogin(Player& player) override;

    // Once towards each of the day's tasks that ask for the deed.
    void Count(Player& player, Deed deed);

private:
    // A new day starts the tasks, the points and the chests afresh. True when it did so.
    bool StartDay(Player& player);
    // The records of the day it is now, with a new day's login counted: a claim after midnight is judged
    // by the new day, not by what was left over from the last.
    void Today(Player& player);
    void OnTask(Player& player, CustomParam& args);
    void OnChest(Player& player, CustomParam& args);
    void OpenChests(Player& player);
};

} // namespace standin
