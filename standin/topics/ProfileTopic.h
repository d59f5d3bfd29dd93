#pragma once

#include "standin/Topic.h"

namespace standin {

// Who a player is: name, head picture, level, money and statistics. Other topics pay and charge through
// Wallet.h, and count the statistics up themselves.
class ProfileTopic final : public Topic {
public:
    explicit ProfileTopic(Server& server);

    void OnPlayerCreated(Player& player) override;
    void OnLogin(Player& player) override;

private:
    void OnChangeName(Player& player, CustomParam& args);
    void OnChangeHat(Player& player, CustomParam& args);
};

} // namespace standin
