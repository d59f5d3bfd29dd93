#pragma once

#include "client/ui/framework/Target.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace client {

class KzNetObject;
class Param;
enum class KzNetobjectRecordChangeTypes;

// One row of the player's "friend_rec".
struct FreindInfo {
    static constexpr std::string_view friend_rec = "friend_rec";

    // Missing cells read as 0 or empty.
    static FreindInfo Read(KzNetObject& player, int row);
    // Every row; none without a player.
    static std::vector<FreindInfo> ReadAll(KzNetObject* player);
    // Whether that role is among the player's friends, by the ids alone.
    static bool IsFriend(KzNetObject* player, std::int64_t rguid);

    std::string name;
    std::int64_t rguid = 0;
    int level = 0;
    // E_FRIEND_ONLINE_STATE.
    int online = 0;
    std::int64_t lasttime = 0;
    int rolekey = 0;
    std::string hair;
    int power = 0;
    std::string labor;
};

// What a change of the friend record did to a list of its rows, which follows the friends by their ids: a
// removed row by the id it held (its position when the change does not say), a changed one by its new id.
struct FriendListChange {
    enum class Kind { None, Added, Removed, Changed };
    Kind kind = Kind::None;
    // Of the row added, removed or changed.
    int index = -1;
    // The friend added, removed or changed, as the list now holds it or last held it.
    FreindInfo info;
};
FriendListChange ApplyFriendRecordChange(std::vector<FreindInfo>& list, KzNetObject* player,
                                         KzNetobjectRecordChangeTypes change, int row,
                                         std::span<const Param> old);

// One row of the player's "friend_request_rec".
struct RequestFriendInfo {
    static constexpr std::string_view friend_request_rec = "friend_request_rec";

    static RequestFriendInfo Read(KzNetObject& player, int row);

    std::string name;
    std::int64_t rguid = 0;
    int level = 0;
    int rolekey = 0;
    std::string hair;
    int power = 0;
    std::string labor;
};

// Shows an E_FRIEND_ONLINE_STATE on a keyed label in its colour; any other value empties the text and
// keeps the colour.
void ShowFriendState(Target label, int state);

// The friend request and report buttons of a row of players, "card/addfriend" and "card/report" under it:
// none on the player's own row, and no request to one who is a friend already.
void ShowPlayerRowButtons(Target row, std::string_view name, std::int64_t rguid);

// "LV.12".
std::string LevelText(int level);

} // namespace client
