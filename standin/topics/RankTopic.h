#pragma once

#include "standin/Topic.h"

#include <optional>
#include <string>
#include <string_view>

namespace standin {

// Four boards of made-up players, the day's and the week's of seekers and of hiders, long enough to page
// through. The asking player is placed on none of them.
class RankTopic final : public Topic {
public:
    static constexpr int BoardSize = 25;

    // One made-up player, the same on every board.
    struct Person {
        std::string name;
        std::int64_t rguid = 0;
        int level = 0;
        int rolekey = 0;
        std::string hat;
        std::string guild;
        std::int64_t guildguid = 0;
    };

    explicit RankTopic(Server& server);

    // The made-up player of that name, for the player card.
    static std::optional<Person> Find(std::string_view name);

private:
    static Person PersonOf(int index);

    void Answer(Player& player, CustomParam& args, SERVER_CUSTOM_MESSAGE_ENUM answer, bool survive, int seed);
};

} // namespace standin
