#pragma once

#include "client/ui/framework/Panel.h"
#include "client/ui/social/ChatData.h"
#include "client/ui/social/FreindInfo.h"

#include <optional>
#include <span>
#include <vector>

// The rows that the queue's panel and the room's panel both show. Each list has a manifest type of its own,
// since the widgets of a manifest type are looked up once, in the first panel that shows one.
namespace client {

template <int List>
struct FriendRowManifest : Manifest {
    HIDESEEK_WIDGET(SImage, icon);
    HIDESEEK_WIDGET(Text, name);
    HIDESEEK_WIDGET(Text, level);
    HIDESEEK_WIDGET(Text, state);
    HIDESEEK_WIDGET(Transform, invite);
};

// A friend with an invite button, which shows while the friend can join.
template <class ManifestType>
class FriendRow : public Cell<ManifestType> {
public:
    void SetInfo(const FreindInfo& info);
    // Offline friends and those in a match cannot come.
    void SetOnline(int type);
    // A friend who is with the player already is not invited again.
    void SetJoined() { this->SetActive(this->Widgets().invite, false); }
    void Reset() override;
    const std::optional<FreindInfo>& GetInfo() const { return m_info; }

private:
    std::optional<FreindInfo> m_info;
};

template <int List>
struct ChatRowManifest : Manifest {
    HIDESEEK_WIDGET(Text, name);
    HIDESEEK_WIDGET(Text, msg);
};

// One line of a chat: who spoke, and what.
template <class ManifestType>
class ChatRow : public Cell<ManifestType> {
public:
    void SetChatData(const ChatData& data);
    void Reset() override;

private:
    std::optional<ChatData> m_data;
};

// Follows a change of the player's friend record in the list and in the view that shows it; the caller then
// sorts and refreshes.
void FollowFriendRecord(std::vector<FreindInfo>& list, KzNetObject* player, ChatScrollView& view,
                        KzNetobjectRecordChangeTypes change, int row, std::span<const Param> old);

using FriendCellManifest = FriendRowManifest<0>;
using RoomFriendCellManifest = FriendRowManifest<1>;
using MatchChatItemCellManifest = ChatRowManifest<0>;
using RoomChatPanelCellManifest = ChatRowManifest<1>;

extern template class FriendRow<FriendCellManifest>;
extern template class FriendRow<RoomFriendCellManifest>;
extern template class ChatRow<MatchChatItemCellManifest>;
extern template class ChatRow<RoomChatPanelCellManifest>;

} // namespace client
