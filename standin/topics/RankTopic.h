#pragma once

#include "standin/Topic.h"

namespace standin {

// Four boards of made-up players, the day's and the week's of seekers and of hiders, long enough to page
// through. The asking player is placed on none of them.
class RankTopic final : public Topic {
public:
    static constexpr int BoardSize = 25;

    explicit RankTopic(Server& server);

private:
    void Answer(Player& player, CustomParam& args, SERVER_CUSTOM_MESSAGE_ENUM answer, bool survive, int seed);
};

} // namespace standin
