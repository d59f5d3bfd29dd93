/*
 * Runs the waiting room of the team queue and the clone queue. The player's choices go out as
 * custom messages, and the strip, the friends and the chat are redrawn when replies, record
 * changes or property changes come in. The scroll views are given a row count and fill their rows
 * through the show handlers, which read teamlist, friendList and ChatList by index, so a list has
 * to be up to date before its view is resumed or refreshed. Start and kick just send a request;
 * teamlist changes when a members reply arrives.
 */
#include "client/ui/lobby/MatchPanel.h"

#include "client/core/GameItemUtil.h"
#include "client/net/KzNetObjectManager.h"
#include "client/net/NetworkManager.h"
#include "client/net/wire/MatchCommands.h"
#include "client/net/wire/SocialCommands.h"
#include "client/ui/social/ChatModuleManager.h"
#include "engine/ui/text/Markup.h"

#include <algorithm>

namespace client {
namespace {

// The sub-commands that the two queues share by number.
constexpr int QuitCommand = 3;
// Sent in answer to a NoticeReply, to ask for the current members.
constexpr int RefreshCommand = 5;
constexpr int StartCommand = 7;
constexpr int KickCommand = 8;

// Argument 1 of a server message is compared with these two. A members reply brings the whole
// list, while a notice brings nothing that is read here and merely prompts a refresh request.
constexpr int MembersReply = 1;
constexpr int NoticeReply = 4;

// Three leading arguments, one member's group of six and the queue's name: 3 + 6 + 1 = 10.
constexpr int OpeningCount = 10;
constexpr int GroupSize = 6;

// The line's text is markup already, made safe by the chat model; escaping it again shows its links as tags.
std::string LineText(const ChatData& line)
{
    return line.Summary();
}

// A member's group of six from that argument on: id, name, post, level, role and head.
TeamInfo ReadMember(const CustomParam& args, int first)
{
    // The role at offset 4 is not kept. With first = 3, the id is argument 3 and the head is
    // argument 8. The initializers must stay in the order of TeamInfo's fields, as C++ requires.
    return {.headicon = args.GetString(first + 5),
            .type = args.GetInt(first + 2),
            .name = args.GetString(first + 1),
            .level = args.GetInt(first + 3),
            .rguid = args.GetLong(first)};
}

} // namespace

// Fills a taken place and keeps the member for KickOutClick. The kick button appears when the
// local player leads and the row is a plain member, type 2, so the leader's own row has none and
// carries the host mark instead.
void MatchPanelCell::ShowInfo(const TeamInfo& info, bool isowner)
{
    m_info = info;
    // A name may hold markup characters, so it is escaped to appear as typed.
    SetText(Widgets().name, EscapeMarkup(info.name));
    SetText(Widgets().level, LevelText(info.level));
    SetActive(Widgets().closetra, isowner && info.type == 2);
    SetActive(Widgets().host, info.type != 2);
    SetSimage(Widgets().icon, info.headicon);
}

// Relies on a Reset just before it: the kick button, the host mark and the stored member of an
// earlier use are not cleared here.
void MatchPanelCell::ShowNullInfo()
{
    SetText(Widgets().name, "");
    SetText(Widgets().level, "");
    SetSimage(Widgets().icon, "new_Help");
}

void MatchPanelCell::Reset()
{
    LoopViewPoolCell::Reset();
    SetText(Widgets().name, "");
    SetText(Widgets().level, "");
    SetActive(Widgets().closetra, false);
    SetActive(Widgets().host, false);
    // An empty m_info is what makes KickOutClick ignore a press on a free place.
    m_info.reset();
}

void FriendCell::SetOnline(std::string_view state)
{
    SetText(Widgets().state, state);
}

void MatchPanel::Describe(TypeBuilder<MatchPanel>& type)
{
    HIDESEEK_HANDLERS(type, StartMatch, ExitTeamClick, CloseClick, KickOutClick, InviteFriend,
                      OpenChatUIPanel, OpenBuyDiamond);
}

int MatchPanel::FriendRank(int state)
{
    // A state outside the three named ones ranks 3, which ShowOnlineNum does not count as online.
    switch (static_cast<E_FRIEND_ONLINE_STATE>(state)) {
    case E_F_STATE_ONLINE: return 0;
    case E_F_STATE_TEAMING: return 1;
    case E_F_STATE_GAMING: return 2;
    default: return 3;
    }
}

std::vector<TeamInfo> MatchPanel::ReadMembers(const CustomParam& args, int first)
{
    std::vector<TeamInfo> members;
    // With first = 3 and 15 arguments the groups begin at 3 and 9, which gives two members. A list
    // no longer than first gives none.
    for (int group = first; group < args.Count(); group += GroupSize)
        members.push_back(ReadMember(args, group));
    return members;
}

void MatchPanel::Init()
{
    // May be null. Then self_rguid stays 0, and the methods that read the player either test the
    // pointer or pass it on.
    m_player = KzNetObjectManager::MainPlayer();
    if (m_player)
        self_rguid = m_player->GetPropLong("RGuid");
    // The views start with no rows, before their handlers are attached; the rows come once OnStart
    // or a message has filled the lists.
    m_manifest.teamscrollview->Resume(0);
    m_manifest.teamscrollview->SetItemShowHandler(this, &MatchPanel::TeamInfoShow);
    m_manifest.chatView->Resume(0);
    m_manifest.chatView->SetItemShowHandler(this, &MatchPanel::ChatInfoShow);
    m_manifest.teamview->Resume(0);
    m_manifest.teamview->SetItemShowHandler(this, &MatchPanel::TeamItemShow);
}

void MatchPanel::OnStart()
{
    teamlist.clear();
    ChatList->clear();

    SetNewMsg();

    // The clone history too: a queue that a match ended was never left, so its lines would open the next one.
    ChatModuleManager::ClearTeamData();
    ChatModuleManager::ClearCloneData();
    m_manifest.chatView->Resume(0);

    ReadFriends();
    ShowMoney();

    const CustomParam* data = Data();
    // Exactly ten arguments describe one member together with the queue; more than ten are a plain
    // list of members. With fewer, or with no data, teamlist stays empty until a reply comes.
    if (data && data->Count() == OpeningCount) {
        const bool clone = data->GetString(9) == "clone";
        enterType = clone ? EnterType::Clone : EnterType::Team;
        SetLangUageText(m_manifest.title, clone ? "mode_clone" : "mode_classic");
        teamlist.push_back(ReadMember(*data, 3));
        // The one member of this message counts as the leader, so the local player leads if the
        // ids are equal.
        LocalIsOwner = data->GetLong(3) == self_rguid;
        // Argument 2 is the number of places, which may exceed the one member known so far;
        // TeamInfoShow draws the rest as free.
        m_manifest.teamscrollview->Resume(data->GetInt(2));
    } else if (data && data->Count() > OpeningCount) {
        teamlist = ReadMembers(*data, 3);
    }
    ShowStart();
}

// Both queues are listened to whichever one is shown, so a message can still switch enterType.
// m_player is read here, so Init has to have run before.
void MatchPanel::Register()
{
    Listen(SERVER_CUSTOMMSG_TEAM, {this, &MatchPanel::TeamInfoCallBack});
    Listen(SERVER_CUSTOMMSG_CLONING, {this, &MatchPanel::CloneCallBack});
    Listen(GameEventTypes::ChatData, {this, &MatchPanel::ChatInfoCallBack});
    ListenToRecord(m_player, InviteRec, {this, &MatchPanel::InviteRecCallBack});
    ListenToRecord(m_player, friend_rec, {this, &MatchPanel::FriendRecCallBack});
    ListenToProperties(m_player, {this, &MatchPanel::PropCallBack});
}

// Quit, start and kick have the same numbers in both queues, so this message id alone tells the
// server which queue is meant.
CLIENT_CUSTOM_MESSAGE_ENUM MatchPanel::Message() const
{
    return enterType == EnterType::Clone ? CLIENT_CUSTOMMSG_CLONING : CLIENT_CUSTOMMSG_TEAM;
}

void MatchPanel::TeamInfoCallBack(CustomParam& args)
{
    switch (args.GetInt(1)) {
    case MembersReply:
        // The team queue becomes the current one on a members reply, whereas CloneCallBack makes
        // the switch on a notice.
        enterType = EnterType::Team;
        MemberRefresh(args);
        break;
    case NoticeReply: NetworkManager::SendCustom(CLIENT_CUSTOMMSG_TEAM, RefreshCommand); break;
    default: break;
    }
}

void MatchPanel::CloneCallBack(CustomParam& args)
{
    switch (args.GetInt(1)) {
    case MembersReply: MemberRefresh(args); break;
    case NoticeReply:
        enterType = EnterType::Clone;
        NetworkManager::SendCustom(CLIENT_CUSTOMMSG_CLONING, RefreshCommand);
        break;
    default: break;
    }
}

void MatchPanel::MemberRefresh(const CustomParam& args)
{
    // The reply replaces the list as a whole, so a member it leaves out is gone from the strip.
    teamlist = ReadMembers(args, 3);
    // Ownership follows the entry of type 1. If no entry has that type, LocalIsOwner keeps its
    // earlier value.
    for (const TeamInfo& member : teamlist)
        if (member.type == 1)
            LocalIsOwner = member.rguid == self_rguid;
    ShowStart();
    // Asks for three places however many members came: with two members, the third place is drawn
    // as free.
    m_manifest.teamscrollview->Resume(RefreshSlots);
    // The friends' rows are drawn again too, because their joined mark depends on teamlist.
    m_manifest.teamview->Refresh();
}

void MatchPanel::ShowStart()
{
    SetActive(m_manifest.startbtn, LocalIsOwner);
}

void MatchPanel::ShowMoney()
{
    SetText(m_manifest.diamonds, m_player ? m_player->GetPropInt(Diamonds) : 0);
    SetText(m_manifest.goldcoin, m_player ? m_player->GetPropInt(GoldCoin) : 0);
}

void MatchPanel::ReadFriends()
{
    friendList = FreindInfo::ReadAll(m_player.get());
    ShowOnlineNum();
    // Sorting comes before Resume, since a row's index is a position in friendList.
    SortFriends();
    m_manifest.teamview->Resume(static_cast<int>(friendList.size()));
}

void MatchPanel::ShowOnlineNum()
{
    // Ranks 0 to 2 count, so a friend in a team or in a match is online as well. With one friend
    // online, one in a match and three in other states, the text gets 2 and 5.
    const auto online =
        std::ranges::count_if(friendList, [](const FreindInfo& info) { return FriendRank(info.online) < 3; });
    SetText(m_manifest.onlinenum, GameItemUtil::FormatStringByLanguage(
                                      GameItemUtil::Translate("onlinenum"),
                                      {std::to_string(online), std::to_string(friendList.size())}));
}

void MatchPanel::SortFriends()
{
    // Stable, so friends of equal rank keep the order they had in the list instead of jumping
    // about on each change.
    std::ranges::stable_sort(friendList, {}, [](const FreindInfo& info) { return FriendRank(info.online); });
}

void MatchPanel::FriendRecCallBack(KzNetobjectRecordChangeTypes change, int row, int /*column*/,
                                   std::span<const Param> old)
{
    // The list follows the record first, and then the number and the order are worked out from it.
    // The Refresh at the end is needed because sorting moves friends to other indexes than the
    // rows last showed.
    FollowFriendRecord(friendList, m_player.get(), *m_manifest.teamview, change, row, old);
    ShowOnlineNum();
    SortFriends();
    m_manifest.teamview->Refresh();
}

void MatchPanel::PropCallBack(KzNetObject& player, std::string_view name, const Param& /*before*/,
                              const Param& /*value*/)
{
    if (name == "TeamID") {
        // A team id of zero or below closes the panel, whichever queue it shows.
        if (player.GetPropLong("TeamID") <= 0)
            PanelManager::ClosePanel("MatchPanel");
    } else if (name == GoldCoin || name == Diamonds) {
        ShowMoney();
    }
}

void MatchPanel::ChatInfoCallBack(CustomParam& args)
{
    // The channel decides which history is shown, whichever queue this is.
    switch (static_cast<ClientChat_ChildMsg>(args.GetInt(0))) {
    case CHATTYPE_TEAM: ChatList = ChatModuleManager::GetTeamData(); break;
    case CHATTYPE_CLONING: ChatList = ChatModuleManager::GetCloneData(); break;
    default: return;
    }
    // Other channels have returned by now, so a world line does not touch this view.
    m_manifest.chatView->Add();
}

void MatchPanel::TeamInfoShow(MatchPanelCell& cell, int index)
{
    // Rows are used again for other places, so the marks and the member of the last use have to go
    // first.
    cell.Reset();
    // Places past the end of the list are free: with one member and three places, indexes 1 and 2
    // come here.
    if (index >= static_cast<int>(teamlist.size()))
        return cell.ShowNullInfo();
    cell.ShowInfo(teamlist[index], LocalIsOwner);
}

void MatchPanel::TeamItemShow(MatchCell& cell, int index)
{
    if (index < 0 || index >= static_cast<int>(friendList.size()))
        return;
    cell.Reset();
    if (const Handle<FriendCell> row = cell.GetChild<FriendCell>(0)) {
        row->SetInfo(friendList[index]);
        // The state is a number here, so this calls the overload brought in from FriendRow, not
        // the one that takes text.
        row->SetOnline(friendList[index].online);
        // Members are matched by id, so two players with the same name are not mixed up.
        if (std::ranges::find(teamlist, friendList[index].rguid, &TeamInfo::rguid) != teamlist.end())
            row->SetJoined();
    }
}

void MatchPanel::ChatInfoShow(MatchChatCell& cell, int index)
{
    if (!ChatList || index < 0 || index >= static_cast<int>(ChatList->size()))
        return;
    // A row that is shown again would otherwise carry a second line.
    cell.Reset();
    // A copy, so the row keeps its line when ChatList is switched to the other history.
    cell.m_data = (*ChatList)[index];
    if (const Handle<MatchChatItemCell> line = cell.GetChild<MatchChatItemCell>(0))
        line->SetChatData(cell.m_data);
}

void MatchPanel::StartMatch()
{
    NetworkManager::SendCustom(Message(), StartCommand);
}

void MatchPanel::ExitTeamClick()
{
    NetworkManager::SendCustom(Message(), QuitCommand);
    // Clears just the history of the queue being left. Message() and this test both read
    // enterType, so it must not change in between.
    if (enterType == EnterType::Clone)
        ChatModuleManager::ClearCloneData();
    else
        ChatModuleManager::ClearTeamData();
    PanelManager::ClosePanel("MatchPanel");
    PanelManager::OpenPanel("SelectModelPanel");
}

// Unlike ExitTeamClick this sends no quit command and clears no history; it just goes back to the
// mode selection.
void MatchPanel::CloseClick()
{
    PanelManager::ClosePanel("MatchPanel");
    PanelManager::OpenPanel("SelectModelPanel");
}

void MatchPanel::KickOutClick(Object& pressed)
{
    // The button sits two levels below its cell, so moving it in the layout breaks this lookup. A
    // missing parent ends in an empty handle and the press does nothing.
    Object* parent = pressed.Parent();
    Object* cellObject = parent ? parent->Parent() : nullptr;
    const Handle<MatchPanelCell> cell = cellObject ? cellObject->GetComponent<MatchPanelCell>() : nullptr;
    if (cell && cell->GetInfo())
        NetworkManager::SendCustom(Message(), KickCommand, cell->GetInfo()->rguid);
}

void MatchPanel::InviteFriend(Object& pressed)
{
    // Here the button is a direct child of the friend's row, one level up and not two.
    Object* parent = pressed.Parent();
    const Handle<FriendCell> cell = parent ? parent->GetComponent<FriendCell>() : nullptr;
    if (!cell || !cell->GetInfo())
        return;
    // Invitations of both queues go out under one message id, so the queue has to be named in the
    // arguments instead of by Message().
    const _E_INVITE_TYPE kind = enterType == EnterType::Clone ? E_INVITE_TYPE_CLONING : E_INVITE_TYPE_TEAM;
    NetworkManager::SendCustom(CLIENT_CUSTOMMSG_REQUEST, static_cast<int>(kind),
                               static_cast<int>(E_INVITE_SUBTYPE_FRIEND), cell->GetInfo()->rguid);
}

void MatchPanel::OpenChatUIPanel()
{
    PanelManager::OpenPanel("ChatUIPanel", UILAYER::NORMAL, enterType == EnterType::Clone ? 5 : 3);
}

void MatchPanel::OpenBuyDiamond()
{
    PanelManager::OpenPanel("BuyDiamondPanel");
}

void MatchPanel::MatchCallBack(const CustomParam& varlist)
{
    teamlist = {ReadMember(varlist, 5)};
    if (varlist.GetLong(5) == self_rguid)
        LocalIsOwner = true;
    m_manifest.teamscrollview->Resume(static_cast<int>(teamlist.size()));
}

void MatchPanel::SetNewMsg()
{
    // Made here, not once, so that it follows a change of language.
    startMsg = GameItemUtil::Localize("lobby_chat_hint");
    worldChatDataList = ChatModuleManager::GetChatData(CHATTYPE_WORLD);
    // The newest line is the last one in the history; a missing or empty history leaves the hint
    // in its place.
    if (!worldChatDataList || worldChatDataList->empty())
        SetText(m_manifest.inputtext, startMsg);
    else
        SetText(m_manifest.inputtext, LineText(worldChatDataList->back()));
}

} // namespace client
