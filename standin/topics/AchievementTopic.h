#pragma once

#include "standin/Topic.h"

namespace standin {

// Achievements, whose progress is counted from what the role has: a role of its own, cosmetics bought and
// disguises owned; catching and surviving wait for the match to count them.
class AchievementTopic final : public Topic {
public:
    enum State { Claimable = 0, Claimed = 1, InProgress = -1 };

    explicit AchievementTopic(Server& server);

    void OnLogin(Player& player) override;

private:
    void OnClaim(Player& player, CustomParam& args);
    int ProgressOf(Player& player, int id) const;
};

} // namespace standin
