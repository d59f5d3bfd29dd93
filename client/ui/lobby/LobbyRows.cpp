/*
 * Fills and clears the pooled friend and chat rows, and keeps a friend list in step with its view.
 * A row is reused for other data, so whatever SetInfo, SetOnline, SetJoined or SetChatData changes
 * has to be undone by Reset. The template bodies live here and are instantiated at the end.
 */
#include "client/ui/lobby/LobbyRows.h"

#include "engine/ui/text/Markup.h"

namespace client {

template <class ManifestType>
void FriendRow<ManifestType>::SetInfo(const FreindInfo& info)
{
    m_info = info;
    this->SetSimage(this->Widgets().icon, info.hair);
    // Player names are free text, so markup in them is escaped before display.
    this->SetText(this->Widgets().name, EscapeMarkup(info.name));
    this->SetText(this->Widgets().level, LevelText(info.level));
}

template <class ManifestType>
void FriendRow<ManifestType>::SetOnline(int type)
{
    ShowFriendState(this->Widgets().state, type);
    const auto state = static_cast<E_FRIEND_ONLINE_STATE>(type);
    // Only hides the button and does not bring it back: a friend who becomes free gets it again
    // through Reset.
    if (state == E_F_STATE_OFFLINE || state == E_F_STATE_GAMING)
        this->SetActive(this->Widgets().invite, false);
}

template <class ManifestType>
void FriendRow<ManifestType>::Reset()
{
    LoopViewPoolCell::Reset();
    m_info.reset();
    this->SetActive(this->Widgets().invite, true);
    this->SetTextColor(this->Widgets().state, Color::Black);
}

template <class ManifestType>
void ChatRow<ManifestType>::SetChatData(const ChatData& data)
{
    m_data = data;
    this->SetText(this->Widgets().name, IsolatedText(data.speakerName) + ":");
    this->SetText(this->Widgets().msg, data.text);
}

template <class ManifestType>
void ChatRow<ManifestType>::Reset()
{
    LoopViewPoolCell::Reset();
    m_data.reset();
    this->SetText(this->Widgets().name, "");
    this->SetText(this->Widgets().msg, "");
}

void FollowFriendRecord(std::vector<FreindInfo>& list, KzNetObject* player, ChatScrollView& view,
                        KzNetobjectRecordChangeTypes change, int row, std::span<const Param> old)
{
    using Kind = FriendListChange::Kind;
    // The list changes first, and the view follows only when the number of rows does. Any other
    // kind of change leaves the view to the caller's refresh.
    const FriendListChange applied = ApplyFriendRecordChange(list, player, change, row, old);
    if (applied.kind == Kind::Added)
        view.Add();
    else if (applied.kind == Kind::Removed)
        view.Remove(applied.index);
}

// The header declares these four as extern, so a new manifest type needs a line both there and
// here, or its methods will be missing at link time.
template class FriendRow<FriendCellManifest>;
template class FriendRow<RoomFriendCellManifest>;
template class ChatRow<MatchChatItemCellManifest>;
template class ChatRow<RoomChatPanelCellManifest>;

} // namespace client
