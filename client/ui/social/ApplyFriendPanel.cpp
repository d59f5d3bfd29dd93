/*
 * Lists the friend requests in the main player's record and sends the answers to them. OnStart
 * copies the record into requestFriendList, and ApplyFriendCallBack repeats later changes on that
 * copy and on the scroll view. Record row, list index and view index are therefore one and the
 * same number, and a change has to reach both the list and the view. Answering removes nothing
 * here: a request goes when the record reports that its row was removed.
 */
#include "client/ui/social/ApplyFriendPanel.h"

#include "client/net/KzNetObjectManager.h"
#include "engine/ui/text/Markup.h"

namespace client {

void ApplyFriendCell::SetInfo(const RequestFriendInfo& info)
{
    // The name is kept as it came and escaped only for the label, because GetName supplies the
    // text that GetRGuidByName compares with the unescaped names in the list.
    m_info = info;
    SetText(Widgets().name, EscapeMarkup(info.name));
    SetText(Widgets().level, LevelText(info.level));
    SetSimage(Widgets().icon, info.hair);
}

void ApplyFriendCell::Reset()
{
    LoopViewPoolCell::Reset();
    m_info = {};
}

void ApplyFriendPanel::Describe(TypeBuilder<ApplyFriendPanel>& type)
{
    HIDESEEK_HANDLERS(type, AgreeApply, RefuseApply, CloseClick);
}

std::int64_t ApplyFriendPanel::GetRGuidByName(std::string_view name) const
{
    for (const RequestFriendInfo& request : requestFriendList)
        if (request.name == name)
            return request.rguid;
    return 0;
}

void ApplyFriendPanel::Init()
{
    m_manifest.scroolview->Resume(0);
    m_manifest.scroolview->SetItemShowHandler(this, &ApplyFriendPanel::ApplyFriendShow);
}

void ApplyFriendPanel::OnStart()
{
    m_player = KzNetObjectManager::MainPlayer();
    requestFriendList.clear();
    if (m_player)
        for (int row = 0; row < m_player->GetRecordRowNum(RequestFriendInfo::friend_request_rec); ++row)
            requestFriendList.push_back(RequestFriendInfo::Read(*m_player, row));
    m_manifest.scroolview->Resume(static_cast<int>(requestFriendList.size()));
}

void ApplyFriendPanel::Register()
{
    ListenToRecord(m_player, RequestFriendInfo::friend_request_rec,
                   {this, &ApplyFriendPanel::ApplyFriendCallBack});
}

void ApplyFriendPanel::ApplyFriendShow(ApplyFriendCell& cell, int index)
{
    if (index < 0 || index >= static_cast<int>(requestFriendList.size()))
        return;
    cell.Reset();
    cell.SetInfo(requestFriendList[index]);
}

void ApplyFriendPanel::ApplyFriendCallBack(KzNetobjectRecordChangeTypes change, int row, int /*column*/,
                                           std::span<const Param> /*old*/)
{
    const bool inList = row >= 0 && row < static_cast<int>(requestFriendList.size());
    switch (change) {
    case KzNetobjectRecordChangeTypes::AddRow:
        if (m_player) {
            // The request is read from the reported row but appended to the list, so a new row is
            // taken to be the record's last.
            requestFriendList.push_back(RequestFriendInfo::Read(*m_player, row));
            m_manifest.scroolview->Add();
        }
        break;
    case KzNetobjectRecordChangeTypes::RemoveRow:
        if (inList) {
            // Erased before the view is told, so that what it draws next comes from the shortened
            // list. With three requests, removing row 1 moves the third one to index 1.
            requestFriendList.erase(requestFriendList.begin() + row);
            m_manifest.scroolview->Remove(row);
            if (requestFriendList.empty())
                PanelManager::ClosePanel("ApplyFriendPanel");
        }
        break;
    case KzNetobjectRecordChangeTypes::SetValue:
        if (inList && m_player) {
            requestFriendList[row] = RequestFriendInfo::Read(*m_player, row);
            m_manifest.scroolview->Change(row);
        }
        break;
    default: break;
    }
}

void ApplyFriendPanel::Answer(Object& pressed, ClientFriend_ChildMsg answer)
{
    // The pressed button lies somewhere below its cell, so the search goes up through its parents.
    if (const auto cell = pressed.GetComponentInParents<ApplyFriendCell>())
        m_selectName = cell->GetName();
    if (m_selectName.empty())
        return;
    NetworkManager::SendCustom(CLIENT_CUSTOMMSG_FRIEND, static_cast<int>(answer),
                               GetRGuidByName(m_selectName), 0);
}

} // namespace client
