#pragma once

#include "standin/Topic.h"

#include <functional>
#include <vector>

namespace standin {

// The cosmetics: nine ownership records with a row for every thing for sale, buying with the shop's own check
// of funds, and wearing what is owned. What is worn is a property of the player, in the lobby and in a match.
class ShopTopic final : public Topic {
public:
    // The buy time of what every role is given; a purchase bears a later one, so that purchases can be told.
    static constexpr int GivenTime = 1;

    // One thing for sale, and one of the nine kinds of thing.
    struct Item;
    struct Category;

    explicit ShopTopic(Server& server);

    void OnLogin(Player& player) override;
    void OnEnterStage(Player& player, Stage& stage) override;
    // After each purchase, once it is paid and recorded.
    void OnBought(std::function<void(Player&)> listener) { m_boughtListeners.push_back(std::move(listener)); }

private:
    std::vector<Item> ItemsOf(const Category& category) const;
    void Buy(Player& player, CustomParam& args, const Category& category);
    void PutOn(Player& player, CustomParam& args, const Category& category);
    void Wear(Player& player, const Category& category);
    std::string GiveAll(Player& player);

    std::vector<std::function<void(Player&)>> m_boughtListeners;
};

} // namespace standin
