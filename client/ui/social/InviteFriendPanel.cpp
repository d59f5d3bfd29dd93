/*
 * Shows the invitations waiting in the player's AnswerRec record and sends the player's answers.
 * OnStart copies the record into inviteList; the scroll view lists the invitations when there are
 * two or more, and a card shows the selected one. m_selectIndex ties the list, the card and the
 * answer buttons together, so it has to follow every removal. An answer only goes to the server;
 * the row leaves the list when the record reports its removal.
 */
#include "client/ui/social/InviteFriendPanel.h"

#include "client/config/ConfigManager.h"
#include "client/config/RoleTables.h"
#include "client/core/GameItemUtil.h"
#include "client/net/KzNetObjectManager.h"
#include "client/net/wire/SocialCommands.h"
#include "client/ui/social/FreindInfo.h"
#include "engine/base/Log.h"
#include "engine/ui/text/Markup.h"

namespace client {

InviteFriendInfo InviteFriendInfo::Read(KzNetObject& player, int row)
{
    const auto cell = [&](int column) {
        return player.GetRecordValue(InviteFriendPanel::AnswerRec, row, column);
    };
    // The column numbers are the record's layout, and the fields must be named in the order they
    // are declared.
    InviteFriendInfo info{
        .invitetype = cell(0).GetInt(),
        .invitesubtype = cell(1).GetInt(),
        .name = cell(2).GetString(),
        .targetrguid = cell(3).GetLong(),
        .selfrguid = cell(4).GetLong(),
        .level = cell(5).GetInt(),
        .rolekey = cell(6).GetInt(),
        .icon = cell(7).GetString(),
        .power = cell(8).GetInt(),
        .labor = cell(9).GetString(),
    };
    const Handle<RoleKeyCfgLoader> roles = ConfigManager::Get<RoleKeyCfgLoader>();
    // The sex is not in the record but comes from the role table; without a matching role the
    // field keeps its default.
    if (const RoleKeyCfg* role = roles ? roles->GetConfig(info.rolekey) : nullptr)
        info.sex = role->Sex;
    return info;
}

void InviteFriendPanelCell::SetInfo(const InviteFriendInfo& info)
{
    m_info = info;
    // A labor "Red" and a name "Ann" read as "Red~Ann".
    SetText(Widgets().name, IsolatedText(info.labor) + "~" + IsolatedText(info.name));
}

void InviteFriendPanelCell::Reset()
{
    LoopViewPoolCell::Reset();
    m_info = {};
}

void InviteFriendPanel::Describe(TypeBuilder<InviteFriendPanel>& type)
{
    HIDESEEK_HANDLERS(type, TabClick, AcceptClick, RefuseClick, CloseClick);
}

// The position of the first invitation with that targetrguid, or -1 for none.
int InviteFriendPanel::GetIndex(std::int64_t rguid) const
{
    const auto found = std::ranges::find(inviteList, rguid, &InviteFriendInfo::targetrguid);
    return found == inviteList.end() ? -1 : static_cast<int>(found - inviteList.begin());
}

void InviteFriendPanel::Init()
{
    m_manifest.scrollView->Resume(0);
    m_manifest.scrollView->SetItemShowHandler(this, &InviteFriendPanel::InviteItemShow);
}

// Rows are copied in record order, which lets AnswerRecCallBack use a record row as an index into
// inviteList.
void InviteFriendPanel::ReadAll()
{
    inviteList.clear();
    if (m_player)
        for (int row = 0; row < m_player->GetRecordRowNum(AnswerRec); ++row)
            inviteList.push_back(InviteFriendInfo::Read(*m_player, row));
}

void InviteFriendPanel::OnStart()
{
    m_player = KzNetObjectManager::MainPlayer();
    ReadAll();
    // Set before the view is filled, because InviteItemShow compares each index with it.
    m_selectIndex = 0;
    // A single invitation gives the view 0 entries and appears on the card alone; three give it 3.
    m_manifest.scrollView->Resume(inviteList.size() >= 2 ? static_cast<int>(inviteList.size()) : 0);
    if (!inviteList.empty())
        ShowInviteInfo(inviteList.front());
    ShowListPane();
}

// The list has no entries below two invitations, so its pane gives its place to the card.
void InviteFriendPanel::ShowListPane()
{
    if (m_manifest.scrollView)
        SetActive(m_manifest.scrollView->Owner().Parent(), inviteList.size() >= 2);
}

void InviteFriendPanel::Register()
{
    ListenToRecord(m_player, AnswerRec, {this, &InviteFriendPanel::AnswerRecCallBack});
}

void InviteFriendPanel::ShowInviteInfo(const InviteFriendInfo& info)
{
    SetSimage(m_manifest.icon, info.icon);
    SetText(m_manifest.name, EscapeMarkup(info.name));
    SetText(m_manifest.level, LevelText(info.level));
    SetSimage(m_manifest.sex, RoleKeyCfgLoader::SexSpriteName(info.sex));
    const char* kind = nullptr;
    switch (static_cast<_E_INVITE_TYPE>(info.invitetype)) {
    case E_INVITE_TYPE_TEAM: kind = "tomatch"; break;
    case E_INVITE_TYPE_ROOM: kind = "toroom"; break;
    case E_INVITE_TYPE_CLONING: kind = "toclone"; break;
    // An unknown type leaves the tip as it was, though the rest of the card is already filled.
    default: return;
    }
    // The sentence is joined from two translated parts, such as "inviteyou" followed by "toroom".
    SetText(m_manifest.tip, GameItemUtil::Localize("inviteyou") + GameItemUtil::Localize(kind));
}

void InviteFriendPanel::InviteItemShow(InviteFriendPanelCell& cell, int index)
{
    if (index < 0 || index >= static_cast<int>(inviteList.size()))
        return;
    // Cells are pooled, so what the last invitation left in this one goes first.
    cell.Reset();
    cell.SetInfo(inviteList[index]);
    const Handle<TriggerListener> button = cell.Owner().GetComponent<TriggerListener>();
    if (button)
        button->SetSelected(index == m_selectIndex);
    // Painting the selected row also refreshes the card, which keeps the two in agreement.
    if (index == m_selectIndex)
        ShowInviteInfo(inviteList[index]);
}

// The selection follows its invitation when an earlier one goes; when the selected one goes, the one after it
// takes its place.
void InviteFriendPanel::AnswerRecCallBack(KzNetobjectRecordChangeTypes change, int row, int /*column*/,
                                          std::span<const Param> /*old*/)
{
    switch (change) {
    case KzNetobjectRecordChangeTypes::AddRow:
        if (inviteList.size() >= 2) {
            ReadAll();
            m_manifest.scrollView->Add();
        }
        break;
    case KzNetobjectRecordChangeTypes::RemoveRow: {
        if (row < 0 || row >= static_cast<int>(inviteList.size()))
            return;
        // The list shrinks before the view does, so a repaint during Remove finds the new indices.
        inviteList.erase(inviteList.begin() + row);
        m_manifest.scrollView->Remove(row);
        // The record decides whether anything is left, and the panel closes with its last row.
        if (!m_player || m_player->GetRecordRowNum(AnswerRec) == 0)
            return PanelManager::ClosePanel("InviteFriendPanel");
        if (inviteList.size() >= 2) {
            // With row 2 selected, removing row 0 moves the selection to 1, which is the same
            // invitation.
            if (row < m_selectIndex)
                --m_selectIndex;
            // Matters when the selected row was the last: of three rows with 2 selected, removing
            // row 2 leaves 2, which is cut to 1. At least two entries remain here, so the bounds
            // are valid.
            m_selectIndex = std::clamp(m_selectIndex, 0, static_cast<int>(inviteList.size()) - 1);
            m_manifest.scrollView->Refresh(0);
            ShowInviteInfo(inviteList[m_selectIndex]);
        } else if (inviteList.size() == 1) {
            // One invitation needs no list, so the view is emptied and the card takes over.
            m_manifest.scrollView->Resume(0);
            m_selectIndex = 0;
            ShowInviteInfo(inviteList.front());
        }
        break;
    }
    case KzNetobjectRecordChangeTypes::Clear: PanelManager::ClosePanel("InviteFriendPanel"); return;
    default: break;
    }
    ShowListPane();
}

void InviteFriendPanel::TabClick(Object& pressed)
{
    const auto cell = pressed.GetComponentInParents<InviteFriendPanelCell>();
    // The view translates the pooled cell into a list index; a press outside a cell gives -1 and
    // is ignored.
    const int index = cell ? m_manifest.scrollView->GetIndex(*cell) : -1;
    if (index < 0 || index >= static_cast<int>(inviteList.size()))
        return;
    m_selectIndex = index;
    // Repaints the rows so that the selected look moves to the new one.
    m_manifest.scrollView->Refresh(0);
    ShowInviteInfo(inviteList[index]);
}

void InviteFriendPanel::Answer(bool accept)
{
    if (m_selectIndex == -1)
        return Log::Info("index==-1");
    if (m_selectIndex < 0 || m_selectIndex >= static_cast<int>(inviteList.size()))
        return;
    const InviteFriendInfo& info = inviteList[m_selectIndex];
    // The invitation's type, subtype and targetrguid go back with the answer, 1 for accept and 0
    // for refuse.
    NetworkManager::SendCustom(CLIENT_CUSTOMMSG_REQUEST_ANSWER, info.invitetype, info.invitesubtype,
                               info.targetrguid, accept ? 1 : 0);
    if (accept && PanelManager::IsOpen("ChatUIPanel"))
        PanelManager::ClosePanel("ChatUIPanel");
}

void InviteFriendPanel::CloseClick()
{
    // Closing by hand refuses all invitations at once, whereas the closings in AnswerRecCallBack
    // send nothing.
    NetworkManager::SendCustom(CLIENT_CUSTOMMSG_REJECT_ALL);
    PanelManager::ClosePanel("InviteFriendPanel");
}

} // namespace client
