/*
 * Runs the world, friend and team tabs over the histories that ChatModuleManager shares. m_type
 * names the tab in front and chatDataList points to its lines; WorldItemShow reads that list for
 * both worldview and friendchatview, so it has to be replaced before either is refilled. Choosing
 * a tab refills its view completely, while a ChatData event for the tab in front adds one cell.
 * The friend tab also keeps m_selectIndex and m_targetName in step with friendList as the friend
 * record changes.
 */
#include "client/ui/social/ChatUIPanel.h"

#include "client/config/ConfigManager.h"
#include "client/config/RoleTables.h"
#include "client/core/GameItemUtil.h"
#include "client/net/KzNetObjectManager.h"
#include "client/ui/social/ChatModuleManager.h"
#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "engine/ui/text/Markup.h"

#include <fmt/format.h>

#include <algorithm>

namespace client {

namespace {

constexpr const char* TooLong = "system_91000010";

void Select(LoopViewPoolCell& cell, bool selected)
{
    if (const Handle<TriggerListener> button = cell.Owner().GetComponent<TriggerListener>())
        button->SetSelected(selected);
}

} // namespace

void ChatFriendCell::SetOnline(const FreindInfo& info, int type)
{
    m_info = info;
    SetText(Widgets().name, EscapeMarkup(info.name));
    SetSimage(Widgets().icon, info.hair);
    ShowFriendState(Widgets().state, type);
}

void ChatFriendCell::Reset()
{
    LoopViewPoolCell::Reset();
    SetText(Widgets().name, "");
    m_info = {};
}

void ChatWorldItemCell::SetChatInfo(const ChatData& data)
{
    // Kept as a copy, because the history moves its lines in memory when the oldest one is
    // dropped.
    m_data = data;
    SetText(Widgets().name, EscapeMarkup(data.speakerName));
    // Nothing is written when there is no guild, so the caller must Reset the bubble first;
    // otherwise a reused one would keep the previous speaker's guild.
    if (!data.guildName.empty())
        SetText(Widgets().teamname,
                fmt::format("[{0}]{1}", GameItemUtil::Translate("Team_title"), IsolatedText(data.guildName)));
    // The text is already markup and is set as it is; escaping it again would show the tags of its
    // links. The names are raw and are escaped.
    SetText(Widgets().msg, data.text);
    SetSimage(Widgets().icon, data.hat);
    SetSimage(Widgets().sex, RoleKeyCfgLoader::SexSpriteOf(data.rolekey));
}

void ChatWorldItemCell::Reset()
{
    LoopViewPoolCell::Reset();
    SetText(Widgets().msg, "");
    SetText(Widgets().name, "");
    SetText(Widgets().teamname, "");
    m_data = {};
}

void ChatUIPanel::Describe(TypeBuilder<ChatUIPanel>& type)
{
    HIDESEEK_HANDLERS(type, SelectWorldChat, SelectFriendChat, SelectTeamChat, SendMsg, SendMsgToFriend,
                      SelectFriend, FriendChatClick, CheckPlayerInfo, OpenFaceClick, CloseFaceClick,
                      CloseClick);
}

void ChatUIPanel::Init()
{
    m_player = KzNetObjectManager::MainPlayer();
    // Only the count is set here; the cells come with the Resume in OnStart or in a tab's handler.
    m_manifest.worldview->totalCount = 0;
    // Set before any Resume, which draws every cell it fetches through this handler.
    m_manifest.worldview->SetItemShowHandler(this, &ChatUIPanel::WorldItemShow);
    m_manifest.friendview->SetItemShowHandler(this, &ChatUIPanel::FriendItemShow);
    m_manifest.friendview->Resume(0);
    // Shares WorldItemShow, and with it chatDataList, with the world view. That works because
    // HideOrShowFriendChat shows only one of the two at a time.
    m_manifest.friendchatview->SetItemShowHandler(this, &ChatUIPanel::WorldItemShow);
    m_manifest.friendchatview->Resume(0);
    GetAllFriendInfo();
    m_faces.Bind(*this, m_manifest.faceview);
    m_faces.ShowIn(m_manifest.input);
    m_faces.ShowIn(m_manifest.friendinput);
}

void ChatUIPanel::GetAllFriendInfo()
{
    // Rebuilds the whole list from the player's record, so Init sets m_player before it calls
    // this. The conversation is then hidden until a friend is picked.
    friendList = FreindInfo::ReadAll(m_player.get());
    m_manifest.friendview->Resume(static_cast<int>(friendList.size()), 0);
    SetActive(m_manifest.friendchat, false);
}

void ChatUIPanel::OnStart()
{
    m_faces.Show(false);
    // The panel's data is the tab's number and, for the friend tab, the friend's name. Without
    // data the tab and its lines stay as they were.
    const CustomParam* data = Data();
    if (!data || data->Count() == 0)
        return;
    const int type = data->GetInt(0);
    switch (static_cast<ChatType>(type)) {
    case ChatType::World:
        m_type = ChatType::World;
        // Set before the Resume below, which calls WorldItemShow at once and would otherwise draw
        // the previous list.
        chatDataList = ChatModuleManager::GetChatData(CHATTYPE_WORLD);
        if (m_manifest.worldlistener)
            m_manifest.worldlistener->SetSelected(true);
        HideOrShowFriendChat(false);
        ShowTeamTab(false);
        m_manifest.worldview->Resume(static_cast<int>(chatDataList->size()));
        break;
    case ChatType::Friend:
        m_type = ChatType::Friend;
        if (m_manifest.friendlistener)
            m_manifest.friendlistener->SetSelected(true);
        HideOrShowFriendChat(true);
        ShowTeamTab(false);
        InitFriendChatInfo(data->GetString(1));
        SetActive(m_manifest.friendbottom, !friendList.empty());
        break;
    case ChatType::Team:
    case ChatType::Room:
    case ChatType::Clone:
        // TeamChildType remembers which of the three kinds was opened, so that SelectTeamChat can
        // return to it after a visit to another tab.
        m_type = TeamChildType = static_cast<ChatType>(type);
        chatDataList =
            m_type == ChatType::Clone ? ChatModuleManager::GetCloneData() : ChatModuleManager::GetTeamData();
        m_manifest.worldview->Resume(static_cast<int>(chatDataList->size()));
        ShowTeamTab(true);
        if (m_manifest.teamlistener)
            m_manifest.teamlistener->SetSelected(true);
        HideOrShowFriendChat(false);
        break;
    default: break;
    }
}

void ChatUIPanel::Register()
{
    Listen(GameEventTypes::ChatData, {this, &ChatUIPanel::ChatDataCallBack});
    Listen(GameEventTypes::ChangeLanguage, {this, &ChatUIPanel::ChangeLangCallBack});
    ListenToRecord(m_player, friend_rec, {this, &ChatUIPanel::FriendRecCallBack});
    ListenToProperties(m_player, {this, &ChatUIPanel::PropCallBack});
    Listen(m_manifest.input->ValueChanged(), {this, &ChatUIPanel::InputCallBack});
    Listen(m_manifest.friendinput->ValueChanged(), {this, &ChatUIPanel::FInputCallBack});
}

// Shows one side and hides the other, so the friend part and the world part are never both active.
void ChatUIPanel::HideOrShowFriendChat(bool show)
{
    SetActive(m_manifest.friendtra, show);
    SetActive(m_manifest.worldtra, !show);
}

void ChatUIPanel::ShowTeamTab(bool show)
{
    if (m_manifest.teamlistener)
        SetActive(&m_manifest.teamlistener->Owner(), show);
}

void ChatUIPanel::InitFriendChatInfo(const std::string& name)
{
    const auto found = std::ranges::find(friendList, name, &FreindInfo::name);
    if (found == friendList.end()) {
        Log::Info("no friend");
        // Whatever was shown before belongs to someone else.
        m_targetName.clear();
        // Cleared before the Refresh below, because FriendItemShow takes m_targetName from the
        // selected row and would bring the old partner back.
        m_selectIndex = -1;
        SetActive(m_manifest.friendchat, false);
        // A new list, not a clear() of the current one: chatDataList may be the stored history
        // itself, which clearing would wipe.
        chatDataList = std::make_shared<std::vector<ChatData>>();
        m_manifest.friendview->Refresh(0);
        m_manifest.friendchatview->Resume(0, 0);
        return;
    }
    m_selectIndex = static_cast<int>(found - friendList.begin());
    m_targetName = name;
    // Comes after the index and the name are set, since redrawing the rows reads the selection.
    m_manifest.friendview->Refresh(0);
    ShowConversation(false);
}

void ChatUIPanel::ShowConversation(bool toNewest)
{
    SetActive(m_manifest.friendchat, true);
    chatDataList = ChatModuleManager::GetSecretChatData(m_targetName);
    // For the newest line, 12 lines give 11 as the second argument; the floor at 0 keeps an empty
    // conversation from giving -1.
    const int count = static_cast<int>(chatDataList->size());
    // Always refilled, so that an empty conversation does not keep the previous partner's lines.
    m_manifest.friendchatview->Resume(count, toNewest ? std::max(count - 1, 0) : 0);
}

void ChatUIPanel::SelectWorldChat()
{
    m_type = ChatType::World;
    chatDataList = ChatModuleManager::GetChatData(CHATTYPE_WORLD);
    // Refilled from scratch, because ChatDataCallBack skips the lines that arrive for a tab that
    // is not in front.
    m_manifest.worldview->Resume(static_cast<int>(chatDataList->size()));
    HideOrShowFriendChat(false);
}

void ChatUIPanel::SelectFriendChat()
{
    m_type = ChatType::Friend;
    HideOrShowFriendChat(true);
    // With no friends there is nobody to write to, so the input row is hidden.
    SetActive(m_manifest.friendbottom, !friendList.empty());
    // The first switch takes the partner from the selected row, which may not have been drawn yet.
    if (m_targetName.empty() && m_selectIndex >= 0 && m_selectIndex < static_cast<int>(friendList.size()))
        m_targetName = friendList[m_selectIndex].name;
    if (m_targetName.empty()) {
        chatDataList = std::make_shared<std::vector<ChatData>>();
        m_manifest.friendchatview->Resume(0, 0);
        return;
    }
    ShowConversation(true);
}

void ChatUIPanel::SelectTeamChat()
{
    m_type = TeamChildType;
    // Teams and rooms share one list, so only the clone kind needs telling apart.
    chatDataList =
        m_type == ChatType::Clone ? ChatModuleManager::GetCloneData() : ChatModuleManager::GetTeamData();
    m_manifest.worldview->Resume(static_cast<int>(chatDataList->size()));
    HideOrShowFriendChat(false);
}

void ChatUIPanel::SendMsg()
{
    ClientChat_ChildMsg channel = CHATTYPE_SILENCE;
    switch (m_type) {
    case ChatType::World: channel = CHATTYPE_WORLD; break;
    case ChatType::Team: channel = CHATTYPE_TEAM; break;
    case ChatType::Room: channel = CHATTYPE_ROOM; break;
    case ChatType::Clone: channel = CHATTYPE_CLONING; break;
    // Leaves before the input is cleared, so text typed for a tab without a channel here is not
    // lost.
    default: return;
    }
    // Nothing is added to the view here. The line appears when the server sends it back and
    // OnServerChat stores it like any other.
    ChatModuleManager::SendToServerChat(
        *CustomParam::Of(static_cast<int>(channel), 0, m_manifest.input->GetText()));
    m_manifest.input->SetText("");
}

void ChatUIPanel::SendMsgToFriend()
{
    auto args = CustomParam::Of(static_cast<int>(CHATTYPE_WHISPER), 0, m_manifest.friendinput->GetText());
    if (!m_targetName.empty())
        args->Add(m_targetName);
    ChatModuleManager::SendToServerChat(*args);
    m_manifest.friendinput->SetText("");
}

void ChatUIPanel::SelectRow(LoopViewPoolCell& cell)
{
    const auto* row = dynamic_cast<ChatFriendCell*>(&cell);
    if (!row)
        return;
    const int index = m_manifest.friendview->GetIndex(&cell.Owner());
    // A negative index means that the view does not know the cell; the former index is then kept.
    if (index >= 0)
        m_selectIndex = index;
    m_targetName = row->GetName();
    // Updates the mark on the cells that exist now, without redrawing them. Rows that scroll in
    // later get theirs from FriendItemShow, which compares m_selectIndex.
    for (int i = 0; i < m_manifest.friendview->CellCount(); ++i)
        if (const auto other = m_manifest.friendview->GetContentChild<LoopViewPoolCell>(i))
            Select(*other, other.Get() == &cell);
}

void ChatUIPanel::SelectFriend(Object& pressed)
{
    // The pressed object can be a part of the row, so the cell is looked for among its parents.
    const auto row = pressed.GetComponentInParents<ChatFriendCell>();
    if (!row)
        return;
    // Must come first: ShowConversation loads the lines of m_targetName, which SelectRow sets.
    SelectRow(*row);
    ShowConversation(true);
}

void ChatUIPanel::FriendChatClick(Object& pressed)
{
    const auto row = pressed.GetComponentInParents<ChatFriendCell>();
    if (!row)
        return;
    SelectRow(*row);
    // Selects like SelectFriend, but opens the conversation at its start, not at its newest line.
    ShowConversation(false);
}

void ChatUIPanel::CheckPlayerInfo(Object& pressed)
{
    const auto bubble = pressed.GetComponentInParents<ChatWorldItemCell>();
    if (!bubble)
        return;
    const std::string name = bubble->GetName();
    // The lookup goes by name, the only key that a chat line and a friend entry share here.
    const bool isFriend = std::ranges::find(friendList, name, &FreindInfo::name) != friendList.end();
    PanelManager::OpenPanel("FriendInfoPanel", UILAYER::NORMAL, name, isFriend);
}

void ChatUIPanel::CloseFaceClick(Object& pressed)
{
    const std::optional<FaceCfg> face = m_faces.Pick(pressed);
    // The same face list serves both inputs, and the tab in front decides which one gets the face.
    const Handle<TextInput>& input = m_type == ChatType::Friend ? m_manifest.friendinput : m_manifest.input;
    if (!face || !input)
        return;
    const std::string text = input->GetText();
    // Measured in UTF-16 units, so a character outside the basic plane counts as two. A sum equal
    // to MaxChatLength still fits. The test comes before the insertion, so that a flag goes in
    // whole or not at all.
    if (Utf8::Length16(text) + Utf8::Length16(face->flag) > MaxChatLength)
        return GameItemUtil::ShowSystemMessageByLanguage(TooLong);
    input->SetText(text + face->flag);
}

void ChatUIPanel::LimitInput(const Handle<TextInput>& input, const std::string& text)
{
    if (CutChatInput(input, text, MaxChatLength))
        GameItemUtil::ShowSystemMessageByLanguage(TooLong);
}

void ChatUIPanel::FriendItemShow(ChatFriendCell& cell, int index)
{
    // The view's count can differ from the list for a moment, so an index outside the list draws
    // nothing.
    if (index < 0 || index >= static_cast<int>(friendList.size()))
        return;
    cell.Reset();
    Select(cell, index == m_selectIndex);
    // Drawing the selected row also makes its friend the chat partner. That is why a selection
    // that no longer holds has to become -1 before the rows are redrawn.
    if (index == m_selectIndex)
        m_targetName = friendList[index].name;
    cell.SetOnline(friendList[index], friendList[index].online);
}

void ChatUIPanel::WorldItemShow(ChatWorldCell& cell, int index)
{
    // chatDataList may have been replaced by a shorter list since the view was filled.
    if (index < 0 || index >= static_cast<int>(chatDataList->size()))
        return;
    cell.Reset();
    const ChatData& line = (*chatDataList)[index];
    // A cell holds two bubbles: child 0 for the player's own lines and child 1 for everyone
    // else's.
    const Handle<ChatWorldItemCell> bubble =
        cell.GetChild<ChatWorldItemCell>(line.speaker == CHAT_SPEAKER::ROLE ? 0 : 1);
    if (!bubble)
        return;
    // The bubble takes the line's whole width, so that its own layout puts the player's lines on the right.
    RectTransform& rect = bubble->GetRectTransform();
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetOffsets({0, 0}, {0, 0});
    // Cells are reused, and SetChatInfo does not overwrite the guild when a line has none.
    bubble->Reset();
    bubble->SetChatInfo(line);
}

void ChatUIPanel::ChatDataCallBack(CustomParam& args)
{
    const auto channel = static_cast<ClientChat_ChildMsg>(args.GetInt(0));
    const std::string speaker = args.GetString(1);
    switch (m_type) {
    case ChatType::World:
        if (channel != CHATTYPE_WORLD)
            return;
        // Fetched anew each time, because ClearAllChatDatas makes the model start another list and
        // the old pointer would get no more lines.
        chatDataList = ChatModuleManager::GetChatData(CHATTYPE_WORLD);
        // The history already holds the line, so one event must lead to exactly one Add; a second
        // would draw the newest line twice.
        return m_manifest.worldview->Add();
    case ChatType::Friend: {
        if (channel != CHATTYPE_WHISPER || m_targetName.empty())
            return;
        // Only a line of the shown conversation extends it.
        const ChatHistory shown = ChatModuleManager::GetSecretChatData(m_targetName);
        const bool ours = !shown->empty() && shown->back().speakerName == speaker &&
                          (speaker == m_targetName || shown->back().targetName == m_targetName);
        if (!ours)
            return;
        chatDataList = shown;
        return m_manifest.friendchatview->Add(false, false);
    }
    case ChatType::Team:
    case ChatType::Room:
        // Both channels are accepted on either tab, because both are stored in the one team list;
        // skipping one would leave the view's count behind.
        if (channel != CHATTYPE_TEAM && channel != CHATTYPE_ROOM)
            return;
        chatDataList = ChatModuleManager::GetTeamData();
        return m_manifest.worldview->Add();
    case ChatType::Clone:
        if (channel != CHATTYPE_CLONING)
            return;
        chatDataList = ChatModuleManager::GetCloneData();
        return m_manifest.worldview->Add();
    default: return;
    }
}

void ChatUIPanel::ChatReadyCallBack()
{
    if (m_type != ChatType::World)
        return;
    chatDataList = ChatModuleManager::GetChatData(CHATTYPE_WORLD);
    m_manifest.worldview->Resume(static_cast<int>(chatDataList->size()));
}

void ChatUIPanel::ChangeLangCallBack()
{
    m_manifest.friendview->Refresh(0);
}

void ChatUIPanel::PropCallBack(KzNetObject& /*player*/, std::string_view name, const Param& /*before*/,
                               const Param& /*value*/)
{
    if (name != "Name")
        return;
    // ReadLine compares speakers with the noted name, so after a rename it must be noted again or
    // the player's new lines would be drawn as someone else's.
    ChatModuleManager::InitPlayerName();
    m_manifest.friendview->Refresh(0);
}

// A closed panel stays subscribed, so its list and its selection follow the record while it waits.
void ChatUIPanel::FriendRecCallBack(KzNetobjectRecordChangeTypes change, int row, int /*column*/,
                                    std::span<const Param> old)
{
    using Kind = FriendListChange::Kind;
    // friendList is already changed when this returns. What follows brings the selection and the
    // view into line with it.
    const FriendListChange applied = ApplyFriendRecordChange(friendList, m_player.get(), change, row, old);
    switch (applied.kind) {
    case Kind::Added: return m_manifest.friendview->Add(false, false);
    case Kind::Removed:
        // The open conversation was with the removed friend, so the partner is cleared and a new
        // empty list is drawn, leaving the stored whispers as they are.
        if (applied.info.name == m_targetName) {
            m_targetName.clear();
            chatDataList = std::make_shared<std::vector<ChatData>>();
            m_manifest.friendchatview->Resume(0, 0);
        }
        // The selection stays with its friend; a removed selected row leaves none, so no redraw picks
        // another.
        if (applied.index < m_selectIndex)
            --m_selectIndex;
        else if (applied.index == m_selectIndex)
            m_selectIndex = -1;
        // Told last, because rows redrawn by the view read m_selectIndex. With row 4 selected and
        // row 2 removed, the index is 3 by now and still means the same friend.
        return m_manifest.friendview->Remove(applied.index);
    case Kind::Changed: return m_manifest.friendview->Change(applied.index);
    case Kind::None: return;
    }
}

} // namespace client
