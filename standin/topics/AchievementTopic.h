#pragma once

#include "standin/Topic.h"

namespace standin {

// Achievements, whose progress is counted from what the role has: a role of its own, cosmetics bought,
// disguises owned, and the catches and the matches hidden through of the matches seen out. A purchase, a
// disguise gained or a match's end counts at once.
class AchievementTopic final : public Topic {
public:
    enum State { Claimable = 0, Claimed = 1, InProgress = -1 };

    explicit AchievementTopic(Server& server);

    void OnStart() override;
    void OnLogin(Player& player) override { Refresh(player); }

private:
    // Progress and state from what the role has now, but for what is claimed.
    void Refresh(Player& player);
    void OnClaim(Player& player, CustomParam& args);
    int ProgressOf(Player& player, int id) const;
};

} // namespace standin
