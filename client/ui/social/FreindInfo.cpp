/*
 * Reads friends and friend requests out of the player's records, and keeps a list of friends in
 * step with the friend record. ReadAll makes the list once; after that ApplyFriendRecordChange
 * applies one record event at a time and returns what changed and at which index. List order can
 * drift from row order, so entries are matched by rguid. The remaining functions fill the parts of
 * a row that shows a player: state, buttons and level.
 */
#include "client/ui/social/FreindInfo.h"

#include "client/net/KzNetObject.h"
#include "client/net/KzNetObjectManager.h"
#include "client/net/wire/SocialCommands.h"
#include "client/ui/framework/WidgetHelpers.h"

#include <algorithm>

namespace client {
namespace {

// Deep enough to read on a white row, where white and the pure green would not be.
const Color Offline(0.5F, 0.5F, 0.5F, 1);
const Color Online(0.16F, 0.62F, 0.3F, 1);
const Color Busy(0.95F, 0.55F, 0.1F, 1);

} // namespace

FreindInfo FreindInfo::Read(KzNetObject& player, int row)
{
    const auto cell = [&](int column) { return player.GetRecordValue(friend_rec, row, column); };
    return {
        .name = cell(0).GetString(),
        .rguid = cell(1).GetLong(),
        .level = cell(2).GetInt(),
        .online = cell(3).GetInt(),
        .lasttime = cell(4).GetLong(),
        .rolekey = cell(5).GetInt(),
        .hair = cell(6).GetString(),
        .power = cell(7).GetInt(),
        .labor = cell(8).GetString(),
    };
}

std::vector<FreindInfo> FreindInfo::ReadAll(KzNetObject* player)
{
    std::vector<FreindInfo> all;
    if (player)
        for (int row = 0; row < player->GetRecordRowNum(friend_rec); ++row)
            all.push_back(Read(*player, row));
    return all;
}

// Searches the record itself, not a list made from it, so the answer is as current as the record.
// Without a player nobody is a friend.
bool FreindInfo::IsFriend(KzNetObject* player, std::int64_t rguid)
{
    if (player)
        for (int row = 0; row < player->GetRecordRowNum(friend_rec); ++row)
            if (player->GetRecordValue(friend_rec, row, 1).GetLong() == rguid)
                return true;
    return false;
}

FriendListChange ApplyFriendRecordChange(std::vector<FreindInfo>& list, KzNetObject* player,
                                         KzNetobjectRecordChangeTypes change, int row,
                                         std::span<const Param> old)
{
    using Kind = FriendListChange::Kind;
    const auto indexOf = [&](std::int64_t rguid) {
        // An rguid that is not in the list gives the list's size, which the callers test for.
        return static_cast<int>(std::ranges::find(list, rguid, &FreindInfo::rguid) - list.begin());
    };
    // Taken before the change, so it is also the index of an added friend.
    const int size = static_cast<int>(list.size());
    switch (change) {
    case KzNetobjectRecordChangeTypes::AddRow:
        if (!player)
            return {};
        // A new friend goes to the end of the list, whatever its row in the record.
        list.push_back(FreindInfo::Read(*player, row));
        return {Kind::Added, size, list.back()};
    case KzNetobjectRecordChangeTypes::RemoveRow:
        // The removed row's old values name the friend by the rguid in column 1; the row number
        // serves only when they were not sent. With rguids 7, 8 and 9 and an old value of 8, index
        // 1 is removed and 9 moves down to it.
        if (const int index = old.size() > 1 ? indexOf(old[1].GetLong()) : row; index >= 0 && index < size) {
            FriendListChange removed{Kind::Removed, index, std::move(list[index])};
            list.erase(list.begin() + index);
            return removed;
        }
        return {};
    case KzNetobjectRecordChangeTypes::SetValue:
        if (player && row >= 0 && row < size) {
            FreindInfo changed = FreindInfo::Read(*player, row);
            // The row says where to read, not which entry to replace: that one is found by rguid,
            // and a friend not in the list changes nothing.
            if (const int index = indexOf(changed.rguid); index < size) {
                list[index] = std::move(changed);
                return {Kind::Changed, index, list[index]};
            }
        }
        return {};
    default: return {};
    }
}

// The columns differ from the friend record's: there is no online state or last time, so rolekey
// is column 3 here and 5 there.
RequestFriendInfo RequestFriendInfo::Read(KzNetObject& player, int row)
{
    const auto cell = [&](int column) { return player.GetRecordValue(friend_request_rec, row, column); };
    return {
        .name = cell(0).GetString(),
        .rguid = cell(1).GetLong(),
        .level = cell(2).GetInt(),
        .rolekey = cell(3).GetInt(),
        .hair = cell(4).GetString(),
        .power = cell(5).GetInt(),
        .labor = cell(6).GetString(),
    };
}

void ShowFriendState(Target label, int state)
{
    // There is no default: a state outside the four leaves the switch and has its text cleared
    // below.
    switch (static_cast<E_FRIEND_ONLINE_STATE>(state)) {
    case E_F_STATE_OFFLINE:
        WidgetHelpers::SetLangUageText(label, "offline");
        return WidgetHelpers::SetTextColor(label, Offline);
    case E_F_STATE_ONLINE:
        WidgetHelpers::SetLangUageText(label, "online");
        return WidgetHelpers::SetTextColor(label, Online);
    case E_F_STATE_TEAMING:
        WidgetHelpers::SetLangUageText(label, "teaming");
        return WidgetHelpers::SetTextColor(label, Busy);
    case E_F_STATE_GAMING:
        WidgetHelpers::SetLangUageText(label, "gaming");
        return WidgetHelpers::SetTextColor(label, Busy);
    }
    // An empty key leaves a language parser's last text, which a recycled row took from another friend.
    WidgetHelpers::SetLangUageText(label, "");
    WidgetHelpers::SetText(label, "");
}

void ShowPlayerRowButtons(Target row, std::string_view name, std::int64_t rguid)
{
    const std::shared_ptr<KzNetObject> player = KzNetObjectManager::MainPlayer();
    // The player's own row is told by name and friends by rguid. Own rows hide both buttons;
    // without a main player both are shown, since neither test can hold.
    const bool self = player && player->GetPropString("Name") == name;
    WidgetHelpers::SetActive(Target(row, "card/addfriend"),
                             !self && !FreindInfo::IsFriend(player.get(), rguid));
    WidgetHelpers::SetActive(Target(row, "card/report"), !self);
}

std::string LevelText(int level)
{
    return "LV." + std::to_string(level);
}

} // namespace client
