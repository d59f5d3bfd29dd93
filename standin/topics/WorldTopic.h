#pragma once

#include "engine/base/Math.h"
#include "standin/Topic.h"

#include <map>
#include <vector>

namespace standin {

// Where players stand and what they look like: a place from the scene's map, the model of their role, their
// speeds and reach. Moves are relayed to the others in the stage.
class WorldTopic final : public Topic {
public:
    // From the feet: a seeker reaches what stands a couple of steps away. The match's strikes go by it too.
    static constexpr int Reach = 3;
    // Of walking and of jumping, in metres a second.
    static constexpr float Speed = 5;

    explicit WorldTopic(Server& server);

    void OnEnterStage(Player& player, Stage& stage) override;

    // The model of the role the player chose when making it.
    static std::string RoleModel(Server& server, const Player& player);

private:
    struct Spot {
        Vec3 at{};
        float orient = 0;
    };

    void OnMove(Player& player, CustomParam& args);
    std::string Enter(Player& player, const std::vector<std::string>& words);
    std::string Relocate(Player& player, const std::vector<std::string>& words);
    std::string Rotate(Player& player, const std::vector<std::string>& words);
    const std::vector<Spot>& SpotsOf(int sceneId);

    std::map<int, std::vector<Spot>> m_spots;
};

} // namespace standin
