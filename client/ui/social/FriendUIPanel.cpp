/*
 * Shows the player's friends in a scroll view and keeps them in step with the friend record.
 * OnStart copies the record into friendList, FriendInfoShow paints rows from that copy, and
 * FriendRecCallBack applies later changes to the copy before telling the view. Search results and
 * deletions work by role id: a button or an answer stores the id, and a second press sends it. Row
 * buttons find their friend through the cell above the pressed object.
 */
#include "client/ui/social/FriendUIPanel.h"

#include "client/config/ConfigManager.h"
#include "client/config/RoleTables.h"
#include "client/core/GameItemUtil.h"
#include "client/net/KzNetObjectManager.h"
#include "client/net/wire/SocialCommands.h"
#include "engine/ui/text/Markup.h"

#include <fmt/format.h>

namespace client {

void FriendUIPanelCell::SetInfo(const FreindInfo& info)
{
    // The whole record is kept because the row buttons later ask the cell for its name and id.
    m_info = info;
    SetText(Widgets().name, EscapeMarkup(info.name));
    SetSimage(Widgets().icon, info.hair);
    SetText(Widgets().level, LevelText(info.level));
    SetSimage(Widgets().sex, RoleKeyCfgLoader::SexSpriteOf(info.rolekey));
}

// Emptying m_info sets the id back to 0, which DeleteSure takes as nobody to delete.
void FriendUIPanelCell::Reset()
{
    LoopViewPoolCell::Reset();
    SetText(Widgets().name, "");
    SetText(Widgets().level, "");
    m_info = {};
}

// The raw name, not the escaped label text, since other panels receive it as a player's name.
std::string FriendUIPanelCell::GetName() const
{
    return m_info.name;
}

void FriendUIPanel::Describe(TypeBuilder<FriendUIPanel>& type)
{
    HIDESEEK_HANDLERS(type, SearchFriend, AddSearchFriend, HideSearch, CheckFriendInfo, SendMessageToFriend,
                      DeleteFriend, DeleteSure, DeleteCancel, OpenApplyFriend, CloseClick);
}

void FriendUIPanel::Init()
{
    m_manifest.scrollView->Resume(0);
    m_manifest.scrollView->SetItemShowHandler(this, &FriendUIPanel::FriendInfoShow);
    // Register subscribes on m_player, so it has to be set by the time that runs.
    m_player = KzNetObjectManager::MainPlayer();
}

void FriendUIPanel::OnStart()
{
    SetActive(m_manifest.deletepanel, false);
    SetActive(m_manifest.searchtra, false);
    m_player = KzNetObjectManager::MainPlayer();
    ShowRed();
    // The list is filled before the view gets its count, because FriendInfoShow looks rows up in
    // friendList by index.
    friendList = FreindInfo::ReadAll(m_player.get());
    m_manifest.scrollView->Resume(static_cast<int>(friendList.size()));
}

void FriendUIPanel::Register()
{
    ListenToRecord(m_player, FreindInfo::friend_rec, {this, &FriendUIPanel::FriendRecCallBack});
    ListenToRecord(m_player, RequestFriendInfo::friend_request_rec,
                   {this, &FriendUIPanel::FriendRedCallBack});
    Listen(SERVER_CUSTOMMSG_SEARCH_RESULT, {this, &FriendUIPanel::SearchCallBack});
}

// The mark shows while at least one friend request is waiting; without a player it is hidden.
void FriendUIPanel::ShowRed()
{
    SetActive(m_manifest.friendred,
              m_player && m_player->GetRecordRowNum(RequestFriendInfo::friend_request_rec) > 0);
}

void FriendUIPanel::FriendInfoShow(FriendUIPanelCell& cell, int index)
{
    if (index < 0 || index >= static_cast<int>(friendList.size()))
        return;
    cell.Reset();
    cell.SetInfo(friendList[index]);
    cell.SetOnline(friendList[index].online);
}

// Closed panels stay subscribed, so this can arrive while hidden.
void FriendUIPanel::FriendRecCallBack(KzNetobjectRecordChangeTypes change, int row, int /*column*/,
                                      std::span<const Param> old)
{
    using Kind = FriendListChange::Kind;
    // friendList is already changed when the view hears of it, so rows painted by the view match
    // their new indices. The index comes from the result rather than from the record's row, as the
    // list follows friends by id.
    const FriendListChange applied = ApplyFriendRecordChange(friendList, m_player.get(), change, row, old);
    if (applied.kind == Kind::Added)
        m_manifest.scrollView->Add();
    else if (applied.kind == Kind::Removed)
        m_manifest.scrollView->Remove(applied.index);
    else if (applied.kind == Kind::Changed)
        m_manifest.scrollView->Change(applied.index);
}

void FriendUIPanel::FriendRedCallBack(KzNetobjectRecordChangeTypes change, int /*row*/, int /*column*/,
                                      std::span<const Param> /*old*/)
{
    if (change == KzNetobjectRecordChangeTypes::AddRow || change == KzNetobjectRecordChangeTypes::RemoveRow)
        ShowRed();
}

// The values read are the name at 1, the id at 2, the level at 3, the state at 4, the role key at
// 5 and the icon at 6.
void FriendUIPanel::SearchCallBack(CustomParam& args)
{
    SetActive(m_manifest.searchtra, true);
    // AddSearchFriend sends this id, so each result replaces the one before it.
    serchRguid = args.GetLong(2);
    const Target card = m_manifest.searchtra;
    SetText({card, "name"}, EscapeMarkup(args.GetString(1)));
    SetText({card, "level"}, LevelText(args.GetInt(3)));
    SetSimage({card, "icon"}, args.GetString(6));
    SetSimage({card, "sex"}, RoleKeyCfgLoader::SexSpriteOf(args.GetInt(5)));
    const int state = args.GetInt(4);
    if (state < static_cast<int>(E_F_STATE_OFFLINE) || state > static_cast<int>(E_F_STATE_GAMING))
        return;
    // The colour of the rows, and the card's own words for the state.
    ShowFriendState({card, "state"}, state);
    // Comes after ShowFriendState, which also writes the text; the other order would lose these
    // words. State 1 takes the key "online_1".
    SetLangUageText({card, "state"}, fmt::format("online_{}", state));
}

void FriendUIPanel::SearchFriend()
{
    const std::string text = m_manifest.searchinput->GetText();
    if (text.empty())
        return;
    NetworkManager::SendCustom(CLIENT_CUSTOMMSG_FRIEND, static_cast<int>(CLIENT_SEARCH_FRIEND), text);
    m_manifest.searchinput->SetText("");
}

void FriendUIPanel::AddSearchFriend()
{
    // 0 means that no search has brought a player yet.
    if (serchRguid == 0)
        return;
    NetworkManager::SendCustom(CLIENT_CUSTOMMSG_FRIEND, static_cast<int>(CLIENT_REQ_ADD_FRIEND), serchRguid);
    SetActive(m_manifest.searchtra, false);
}

void FriendUIPanel::CheckFriendInfo(Object& pressed)
{
    // FriendInfoPanel::OnStart reads these two values: the name to ask for, and true for a friend.
    if (const auto row = pressed.GetComponentInParents<FriendUIPanelCell>())
        PanelManager::OpenPanel("FriendInfoPanel", UILAYER::NORMAL, row->GetName(), true);
}

void FriendUIPanel::SendMessageToFriend(Object& pressed)
{
    if (const auto row = pressed.GetComponentInParents<FriendUIPanelCell>())
        PanelManager::OpenPanel("ChatUIPanel", UILAYER::NORMAL, 2, row->GetName());
}

void FriendUIPanel::DeleteFriend(Object& pressed)
{
    const auto row = pressed.GetComponentInParents<FriendUIPanelCell>();
    if (!row)
        return;
    // The id is remembered instead of the row, because the list can change while the confirmation
    // is open.
    m_deleteRguid = row->GetRguid();
    SetActive(m_manifest.deletepanel, true);
    const std::string name = fmt::format("<color={0}>{1}</color>", "#1834F1", IsolatedText(row->GetName()));
    // Both stages, where the first alone would show the source text to every player.
    SetText(m_manifest.deletename, GameItemUtil::Localize("delete_friend", {name}));
}

void FriendUIPanel::DeleteSure()
{
    if (m_deleteRguid == 0)
        return;
    NetworkManager::SendCustom(CLIENT_CUSTOMMSG_FRIEND, static_cast<int>(CLIENT_REQ_DEL_FRIEND),
                               m_deleteRguid);
    // Cleared after sending, so a second press sends nothing. The row itself leaves friendList
    // only when the record changes or the panel starts again.
    m_deleteRguid = 0;
    SetActive(m_manifest.deletepanel, false);
}

void FriendUIPanel::DeleteCancel()
{
    SetActive(m_manifest.deletepanel, false);
    m_deleteRguid = 0;
}

void FriendUIPanel::OpenApplyFriend()
{
    PanelManager::OpenPanel("ApplyFriendPanel", UILAYER::NORMAL);
}

} // namespace client
