#pragma once

#include "standin/Topic.h"

namespace standin {

// The day's tasks, whose points open the day's chests. Logging in is a task done; the others wait for play.
// Chests are rows of their PrizeType, counted from 0; a doubled claim pays twice.
class ActivityTopic final : public Topic {
public:
    enum State { Claimable = 0, Claimed = 1, InProgress = -1, Closed = 2 };

    explicit ActivityTopic(Server& server);

    void OnLogin(Player& player) override;

private:
    void OnTask(Player& player, CustomParam& args);
    void OnChest(Player& player, CustomParam& args);
    void OpenChests(Player& player);
};

} // namespace standin
