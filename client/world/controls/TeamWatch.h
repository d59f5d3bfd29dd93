#pragma once

#include "client/world/BaseEntity.h"

#include <string_view>

namespace client {

class PlayerCamera;

// Takes a camera from one team-mate to the next. A record of the scene lists them, by role id in column 0.
class TeamWatch {
public:
    static constexpr float lookDis = 5;
    static constexpr float lookHeight = 3;

    TeamWatch(std::string_view record, int stateColumn) : m_record(record), m_stateColumn(stateColumn) {}

    // Without a camera, only the turn passes.
    void LookOther(PlayerCamera* camera);

private:
    std::string_view m_record;
    int m_stateColumn;
    std::size_t m_selectIndex = 0;
};

} // namespace client
