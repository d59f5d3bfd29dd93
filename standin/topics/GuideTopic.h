#pragma once

#include "standin/Topic.h"

namespace standin {

// The new player's tutorial: a new role logs in to the tutorial scene until its client says it is done.
class GuideTopic final : public Topic {
public:
    static constexpr int GuideScene = 201;

    explicit GuideTopic(Server& server);

    void OnPlayerCreated(Player& player) override;
    void OnLogin(Player& player) override;

private:
    void OnComplete(Player& player);
    std::string Again(Player& player, const std::vector<std::string>& words);
};

} // namespace standin
