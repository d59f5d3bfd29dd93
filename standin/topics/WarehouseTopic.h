#pragma once

#include "standin/Topic.h"

#include <functional>
#include <vector>

namespace standin {

// The disguises that a player owns, one record per map with a row for every prop, bought with fragments.
class WarehouseTopic final : public Topic {
public:
    static constexpr int StartingFragments = 600;

    explicit WarehouseTopic(Server& server);

    void OnPlayerCreated(Player& player) override;
    void OnLogin(Player& player) override;

    static std::string StoreOf(int scene);
    // The maps of the warehouse's table, each with a store of its own.
    std::vector<int> Maps() const;
    // Marks the prop owned, and tells whoever follows. False when it was owned already or is no prop of
    // that map.
    bool Grant(Player& player, int scene, const std::string& prop);
    // After each disguise gained, bought or drawn, once it is marked owned.
    void OnGained(std::function<void(Player&)> listener) { m_gainedListeners.push_back(std::move(listener)); }

private:
    void OnBuy(Player& player, CustomParam& args);

    std::vector<std::function<void(Player&)>> m_gainedListeners;
};

} // namespace standin
