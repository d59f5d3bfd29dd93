#pragma once

#include "standin/Topic.h"

namespace standin {

// The three draws. A fragment draw is free while free draws are left and the cool-down has passed, and costs
// gold otherwise; a single gold draw takes a voucher first. Prizes are props, or fragments for one owned.
class LotteryTopic final : public Topic {
public:
    static constexpr int VoucherId = 21909001;
    static constexpr int FreeDrawsADay = 3;
    static constexpr int StartingVouchers = 2;

    explicit LotteryTopic(Server& server);

    void OnPlayerCreated(Player& player) override;
    void OnLogin(Player& player) override;

private:
    struct Prize {
        std::string name;
        int count = 1;
    };

    void OnFragment(Player& player);
    void OnGold(Player& player, CustomParam& args);
    void OnDiamonds(Player& player, CustomParam& args);
    void Draw(Player& player, int count, bool rare);
    Prize DrawOne(Player& player, bool rare);
    std::string Vouchers(Player& player, const std::vector<std::string>& words);
};

} // namespace standin
