#pragma once

#include "standin/Topic.h"

namespace standin {

// Diamonds for gold coins, at the offers of the exchange table.
class ExchangeTopic final : public Topic {
public:
    explicit ExchangeTopic(Server& server);

private:
    void OnExchange(Player& player, CustomParam& args);
};

} // namespace standin
