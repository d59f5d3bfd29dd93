#pragma once

#include "standin/Topic.h"

namespace standin {

// Answers the developer console with the commands of all topics, and has those that concern the server.
class ConsoleTopic final : public Topic {
public:
    explicit ConsoleTopic(Server& server);

private:
    using Arguments = std::vector<std::string>;

    void OnLine(Player& player, CustomParam& args);
    std::string Run(Player& player, Arguments words) const;
    std::string Help(Player& player) const;
    std::string SetProperty(Player& player, const Arguments& words) const;
    std::string SetClock(Player& player, const Arguments& words) const;
};

} // namespace standin
