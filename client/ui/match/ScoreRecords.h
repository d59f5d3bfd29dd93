#pragma once

#include "client/net/KzNetObject.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace client {

// The scene's two score records, one row per player of a side. Both begin with the role id, the name and the
// level; each side keeps the rest in columns of its own, and -1 marks what a side does not keep.
struct ScoreColumns {
    int num, time, state, rate, goldcoin, exp, guildname, guildguid;
};

inline constexpr std::string_view HiderRecord = "HiderObjRec";
inline constexpr std::string_view SeekerRecord = "SeekerObjRec";
inline constexpr ScoreColumns HiderColumns{-1, 3, 7, 8, 9, 10, 12, 13};
inline constexpr ScoreColumns SeekerColumns{3, -1, 6, 7, 8, 9, 10, 11};

struct ScoreRow {
    std::int64_t rguid = 0;
    std::string name;
    int level = 0;
    int num = 0;
    int time = 0;
    int state = 0;
    int rate = 0;
    int goldcoin = 0;
    int exp = 0;
    std::string guildname;
    std::int64_t guildguid = 0;
};

// Every row of that record; none without a scene.
std::vector<ScoreRow> ReadScoreRecord(KzNetObject* scene, std::string_view record,
                                      const ScoreColumns& columns);

// A row's name as both score lists show it. Names are drawn as they were typed, markup and all.
std::string NameWithLevel(std::string_view name, int level);

} // namespace client
