#pragma once

#include "standin/Topic.h"

namespace standin {

// Lunch and dinner: each can be claimed once a day between its times. Both rows are always there, since the
// client reads a missing state as claimable.
class MealTopic final : public Topic {
public:
    enum State { Claimable = 0, Claimed = 1, OutOfTime = 2 };

    explicit MealTopic(Server& server);

    void OnLogin(Player& player) override;
    void OnTick(float seconds) override;

private:
    void OnClaim(Player& player, CustomParam& args);
    void Refresh(Player& player);
    double m_sinceRefresh = 0;
};

} // namespace standin
