#pragma once

#include "standin/Topic.h"

namespace standin {

// The disguises that a player owns, one record per map with a row for every prop, bought with fragments.
class WarehouseTopic final : public Topic {
public:
    static constexpr int StartingFragments = 600;

    explicit WarehouseTopic(Server& server);

    void OnPlayerCreated(Player& player) override;
    void OnLogin(Player& player) override;

    static std::string StoreOf(int scene);
    // Marks the prop owned. False when it was owned already or is no prop of that map.
    static bool Grant(Player& player, int scene, const std::string& prop);

private:
    void OnBuy(Player& player, CustomParam& args);
    std::vector<int> Maps();
};

} // namespace standin
