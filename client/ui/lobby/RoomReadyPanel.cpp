/*
 * Keeps the waiting room's screen in step with the server: OnStart reads the opening data, and
 * later room messages bring new members, another map or another mode. The player's own choices go
 * back through SendRoom. playerList, friendList and chatList stand behind three scrolling lists
 * whose item handlers draw a row by index, so a list has to change before its view is resumed or
 * refreshed. LocalIsLeader decides who sees the start, arrow and kick buttons and who may send a
 * map. startIndex is the map position that clicks and server messages both move.
 */
#include "client/ui/lobby/RoomReadyPanel.h"

#include "client/config/ConfigManager.h"
#include "client/config/MatchTables.h"
#include "client/config/RoleTables.h"
#include "client/core/GameItemUtil.h"
#include "client/net/KzNetObjectManager.h"
#include "client/net/wire/SocialCommands.h"
#include "client/ui/social/ChatModuleManager.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/ui/text/Markup.h"

#include <algorithm>
#include <cmath>

namespace client {
namespace {

// Gives a language key, not the text to show. A post other than 1 or 2 gives an empty key.
constexpr std::string_view PostText(int post)
{
    return post == 1 ? "leader" : post == 2 ? "member" : "";
}

// Online friends first, then those in a team, then everyone else.
int FriendRank(const FreindInfo& info)
{
    switch (static_cast<E_FRIEND_ONLINE_STATE>(info.online)) {
    case E_F_STATE_ONLINE: return 0;
    case E_F_STATE_TEAMING: return 1;
    default: return 2;
    }
}

// The sub-command goes first as an int and the values follow in order, so
// SendRoom(SUB_CUSTOMMSG_CHOOSE_MODE, 2) sends the room message with the command and then 2.
void SendRoom(ClientRoom_ChildMsg command, auto... values)
{
    NetworkManager::SendCustom(CLIENT_CUSTOMMSG_ROOM, static_cast<int>(command), values...);
}

} // namespace

void RoomReadyPlayerCell::SetPlayerInfo(const RoomPlayerInfo& info, bool isleader, std::string_view post)
{
    // The cell keeps a copy because playerList is cleared on each refresh, while KickOut_Click
    // asks the cell for the id later.
    playerInfo = info;
    // The leader's own row has no kick button, even on the leader's screen; a member's row has one
    // only if the local player leads.
    if (info.PostType == 1) {
        SetActive(Widgets().leader, true);
        SetActive(Widgets().kicktra, false);
    } else if (info.PostType == 2) {
        SetActive(Widgets().kicktra, isleader);
    }
    SetSimage(Widgets().icon, info.hat);
    SetLangUageText(Widgets().prop, post);
    // Escaped so that markup characters in a name show as written instead of formatting the label.
    SetText(Widgets().name, EscapeMarkup(info.Name));
    SetTextFormat(Widgets().level, "LV{0}", info.Level);
    SetSimage(Widgets().sex, RoleKeyCfgLoader::SexSpriteOf(info.RoleKey));
}

// A cell is used again for other members. SetPlayerInfo only switches the leader mark on, so
// without this a member drawn in the leader's old cell would keep the mark.
void RoomReadyPlayerCell::Reset()
{
    LoopViewPoolCell::Reset();
    playerInfo.reset();
    SetActive(Widgets().leader, false);
}

void RoomReadyPanel::Describe(TypeBuilder<RoomReadyPanel>& type)
{
    HIDESEEK_HANDLERS(type, StartGame_Click, ExitRoom_Click, Close_CLick, KickOut_Click, InviteFriend,
                      Left_Click, Right_Click, OpenChatPanel, OpenBuyDiamond, EndEdit);
}

void RoomReadyPanel::Init()
{
    // The three lists start with no rows; OnStart and the server's messages give them their
    // lengths.
    m_manifest.playerView->Resume(0);
    m_manifest.playerView->SetItemShowHandler(this, &RoomReadyPanel::PlayerItemShow);
    m_manifest.chatview->Resume(0);
    m_manifest.chatview->SetItemShowHandler(this, &RoomReadyPanel::ChatItemShow);
    m_manifest.teamview->Resume(0);
    m_manifest.teamview->SetItemShowHandler(this, &RoomReadyPanel::TeamItemShow);
    maptextureCfgLoader = ConfigManager::Get<MapTextureCfgLoader>();
    maptexCount = maptextureCfgLoader ? maptextureCfgLoader->GetCount() : 0;
    // Taken here because OnStart compares self_rguid with the leader's id and Register attaches
    // its listeners to m_player.
    m_player = KzNetObjectManager::MainPlayer();
    self_rguid = m_player ? m_player->GetPropLong("RGuid") : 0;
    // The order matters: an option's index is the mode number minus one, so "mode_classic" at 0 is
    // mode 1 and "mode_clone" at 1 is mode 2. SetMode and ModeSelectCallBack convert by that rule.
    if (m_manifest.modeselect)
        m_manifest.modeselect->SetOptions(
            {GameItemUtil::Translate("mode_classic"), GameItemUtil::Translate("mode_clone")});
}

void RoomReadyPanel::OnStart()
{
    playerList.clear();
    ShowWorldLine();
    // Cleared before it is read, so that lines from an earlier room do not appear in this one.
    ChatModuleManager::ClearTeamData();
    chatList = ChatModuleManager::GetTeamData();
    m_manifest.chatview->Resume(0);
    ReadFriends();
    ShowMoney();
    LocalIsLeader = false;

    const CustomParam* data = Data();
    // Without opening data the panel has its money, friends and world line but no room, and no map
    // request goes out.
    if (!data || data->Count() == 0)
        return;
    // Comes first because ShowLeaderControls, the choice of startIndex and SelectMap below all
    // read it. Position 6 holds the leader's id, which is also the id of the first row.
    LocalIsLeader = data->GetLong(6) == self_rguid;
    SetMode(data->GetInt(4));
    ShowLeaderControls();
    SceneID = data->GetInt(3);
    MaxNum = data->GetInt(5);
    RoomID = data->GetLong(1);
    // The opening data describes only the leader, hence the fixed post of 1. RefreshMembers
    // replaces this row when the full list arrives.
    playerList.emplace_back(data->GetLong(6), data->GetString(7), data->GetInt(9), 1, data->GetInt(10),
                            data->GetString(11));
    SetText(m_manifest.roomid, RoomID);
    ShowPlayerNum();
    m_manifest.playerView->Resume(static_cast<int>(playerList.size()));

    // A leader starts on a random map and SelectMap then tells the server. Everyone else starts on
    // the room's scene, and for them SelectMap sends nothing.
    startIndex = LocalIsLeader && maptexCount > 0 ? Random::Range(0, maptexCount) : GetMapIndex(SceneID);
    ShowMap(startIndex);
    SelectMap();
}

void RoomReadyPanel::Register()
{
    Listen(SERVER_CUSTOMMSG_ROOM, {this, &RoomReadyPanel::ServerRoomMsgCallBack});
    Listen(GameEventTypes::ChatDatasReady, {this, &RoomReadyPanel::ChatReadyCallBack});
    // Two listeners share this event and each checks the channel: the first takes world lines, the
    // second room lines.
    Listen(GameEventTypes::ChatData, {this, &RoomReadyPanel::ChatDataCallBack});
    Listen(GameEventTypes::ChatData, {this, &RoomReadyPanel::ChatCallBack});
    ListenToProperties(m_player, {this, &RoomReadyPanel::PropChangeCallBack});
    if (m_manifest.modeselect)
        Listen(m_manifest.modeselect->ValueChanged(), {this, &RoomReadyPanel::ModeSelectCallBack});
    ListenToRecord(m_player, friend_rec, {this, &RoomReadyPanel::FriendRecCallBack});
    ListenToRecord(m_player, InviteRec, {this, &RoomReadyPanel::InviteRecCallBack});
}

void RoomReadyPanel::ServerRoomMsgCallBack(CustomParam& args)
{
    // Position 1 holds the sub-command; for a map or mode message position 2 holds the new scene
    // or mode.
    switch (static_cast<ServerRoom_ChildMsg>(args.GetInt(1))) {
    case SUB_SERVERMSG_REFRESH_MEMBER: return RefreshMembers(args);
    // The notice only prompts a request for the member list; playerList stays as it is until the
    // list comes.
    case SUB_SERVERMSG_NOTICE_REFRESH_MEMBER: return SendRoom(SUB_CUSTOMMSG_REFRESH_MEMBER_LIST);
    case SUB_SERVERMSG_REFRESH_ROOM_MAP: return MoveToScene(args.GetInt(2));
    case SUB_SERVERMSG_REFRESH_ROOM_MODE: return SetMode(args.GetInt(2));
    default: return;
    }
}

void RoomReadyPanel::RefreshMembers(const CustomParam& args)
{
    playerList.clear();
    // Each member takes six values from position 3 on: id, name, post, level, role key and hat.
    // Two members fill positions 3 to 8 and 9 to 14. The post comes before the level here, but the
    // constructor wants the level first, hence first + 3 ahead of first + 2.
    for (int first = 3; first < args.Count(); first += 6) {
        const RoomPlayerInfo& info = playerList.emplace_back(
            args.GetLong(first), args.GetString(first + 1), args.GetInt(first + 3), args.GetInt(first + 2),
            args.GetInt(first + 4), args.GetString(first + 5));
        // Leadership can change hands while the panel is open, so it is worked out again from the
        // row with post 1. A list without such a row keeps the earlier answer.
        if (info.PostType == 1)
            LocalIsLeader = info.RGuid == self_rguid;
    }
    ShowLeaderControls();
    ShowPlayerNum();
    m_manifest.playerView->Resume(static_cast<int>(playerList.size()));
    // The friends are drawn again as well, because TeamItemShow marks those who are in playerList.
    m_manifest.teamview->Refresh(0);
}

void RoomReadyPanel::ChatDataCallBack(CustomParam& args)
{
    if (static_cast<ClientChat_ChildMsg>(args.GetInt(0)) == CHATTYPE_WORLD)
        ShowWorldLine();
}

void RoomReadyPanel::ChatCallBack(CustomParam& args)
{
    if (static_cast<ClientChat_ChildMsg>(args.GetInt(0)) != CHATTYPE_ROOM)
        return;
    // Fetched before the view grows, since ChatItemShow reads the new line from chatList.
    chatList = ChatModuleManager::GetTeamData();
    m_manifest.chatview->Add();
}

void RoomReadyPanel::PropChangeCallBack(KzNetObject& player, std::string_view name, const Param& /*before*/,
                                        const Param& /*value*/)
{
    if (name == "RoomID") {
        // This covers leaving for any reason, such as being kicked, and not just the exit button.
        if (player.GetPropLong("RoomID") <= 0)
            CloseSelf();
    } else if (name == GoldCoin || name == Diamonds) {
        ShowMoney();
    }
}

// Anyone may ask; the server keeps the leader's choice.
void RoomReadyPanel::ModeSelectCallBack(int mode)
{
    roomMode = static_cast<Client_Room_Mode>(mode + 1);
    SendRoom(SUB_CUSTOMMSG_CHOOSE_MODE, mode + 1);
}

void RoomReadyPanel::FriendRecCallBack(KzNetobjectRecordChangeTypes change, int row, int /*column*/,
                                       std::span<const Param> old)
{
    // The row has to be applied before the count and the sort, and the view comes last because its
    // cells are drawn by position in the sorted list.
    FollowFriendRecord(friendList, m_player.get(), *m_manifest.teamview, change, row, old);
    ShowOnlineNum();
    SortFriends();
    m_manifest.teamview->Refresh(0);
}

void RoomReadyPanel::StartGame_Click()
{
    SendRoom(SUB_CUSTOMMSG_START_THE_GAME);
    PanelManager::ClosePanel("RoomReadyPanel");
}

void RoomReadyPanel::ExitRoom_Click()
{
    SendRoom(SUB_CUSTOMMSG_QUIT_ROOM);
    PanelManager::ClosePanel("RoomReadyPanel");
    ChatModuleManager::ClearTeamData();
    PanelManager::OpenPanel("SelectModelPanel");
}

// The player stays in the room.
void RoomReadyPanel::Close_CLick()
{
    PanelManager::OpenPanel("SelectModelPanel");
    PanelManager::ClosePanel("RoomReadyPanel");
}

void RoomReadyPanel::KickOut_Click(Object& pressed)
{
    // The pressed button has to be a direct child of the cell's object, since only one level up is
    // searched. InviteFriend relies on the same layout.
    const Handle<RoomReadyPlayerCell> cell =
        pressed.Parent() ? pressed.Parent()->GetComponent<RoomReadyPlayerCell>() : nullptr;
    if (!cell)
        return Log::Error("roomreadyplayercell is null");
    SendRoom(SUB_CUSTOMMSG_KICK_OUT_MEMBER, cell->GetRguid());
}

void RoomReadyPanel::InviteFriend(Object& pressed)
{
    const Handle<RoomFriendCell> cell =
        pressed.Parent() ? pressed.Parent()->GetComponent<RoomFriendCell>() : nullptr;
    if (!cell || !cell->GetInfo())
        return;
    NetworkManager::SendCustom(CLIENT_CUSTOMMSG_REQUEST, static_cast<int>(E_INVITE_TYPE_ROOM),
                               static_cast<int>(E_INVITE_SUBTYPE_FRIEND), cell->GetInfo()->rguid);
}

void RoomReadyPanel::Left_Click()
{
    // Left moves the index up and Right moves it down. At either end StepMap returns false and no
    // request is sent.
    if (LocalIsLeader && StepMap(1))
        SelectMap();
}

void RoomReadyPanel::Right_Click()
{
    if (LocalIsLeader && StepMap(-1))
        SelectMap();
}

void RoomReadyPanel::OpenChatPanel()
{
    PanelManager::OpenPanel("ChatUIPanel", UILAYER::NORMAL, 4);
}

void RoomReadyPanel::OpenBuyDiamond()
{
    PanelManager::OpenPanel("BuyDiamondPanel");
}

void RoomReadyPanel::SetMapInfo(int index)
{
    SetSimage(m_manifest.mapclone, maptextureCfgLoader ? maptextureCfgLoader->GetMapTextureName(index) : "");
}

// Changing the selection tells ModeSelectCallBack, which asks the server for the same mode; the server drops
// requests that change nothing.
void RoomReadyPanel::SetMode(int mode)
{
    // Stored even without a dropdown, so that Mode() still answers. The server counts modes from 1
    // and the dropdown from 0: mode 2 selects option 1.
    roomMode = static_cast<Client_Room_Mode>(mode);
    if (m_manifest.modeselect)
        m_manifest.modeselect->SetValue(mode - 1);
}

void RoomReadyPanel::ShowLeaderControls()
{
    SetActive(m_manifest.startbtn, LocalIsLeader);
    SetActive(m_manifest.left, LocalIsLeader);
    SetActive(m_manifest.right, LocalIsLeader);
}

void RoomReadyPanel::ShowPlayerNum()
{
    SetTextFormat(m_manifest.playernum, "({0}/{1})", playerList.size(), MaxNum);
}

void RoomReadyPanel::ShowMoney()
{
    SetText(m_manifest.goldcoin, m_player ? m_player->GetPropInt(GoldCoin) : 0);
    SetText(m_manifest.diamonds, m_player ? m_player->GetPropInt(Diamonds) : 0);
}

void RoomReadyPanel::ShowWorldLine()
{
    // Made here, not once, so that it follows a change of language.
    startMsg = GameItemUtil::Localize("lobby_chat_hint");
    worldChatDataList = ChatModuleManager::GetChatData(CHATTYPE_WORLD);
    SetText(m_manifest.inputtext,
            worldChatDataList->empty() ? startMsg : worldChatDataList->back().Summary());
}

// A position that the table lacks shows an empty picture and name.
void RoomReadyPanel::ShowMap(int index)
{
    const std::string name = maptextureCfgLoader ? maptextureCfgLoader->GetMapTextureName(index) : "";
    SetSimage(m_manifest.mapclone, name);
    // The label counts from 1: index 0 of 5 maps shows "1/5", and an index of -1 shows "0/5".
    SetTextFormat(m_manifest.mapnum, "{0}/{1}", index + 1, maptexCount);
    SetText(m_manifest.mapname, name.empty() ? "" : GameItemUtil::Translate(name));
}

bool RoomReadyPanel::StepMap(int direction)
{
    // The carousel does not wrap around. Beyond either end nothing changes, and the false result
    // keeps the callers from sending a map.
    const int next = startIndex + direction;
    if (next < 0 || next >= maptexCount)
        return false;
    startIndex = next;
    ShowMap(startIndex);
    SetPosition(direction > 0);
    return true;
}

// The leader's panel asks again for each position it passes on the way.
void RoomReadyPanel::MoveToScene(int sceneId)
{
    const int target = GetMapIndex(sceneId);
    if (target < 0)
        return;
    // With startIndex 1 and target 4 the direction is 1 and there are three steps, over 2 and 3 to
    // 4. The distance is taken once, before StepMap moves startIndex. If the target is already
    // showing there are no steps, so a message about the current map sends nothing back.
    const int direction = target > startIndex ? 1 : -1;
    for (int steps = std::abs(target - startIndex); steps > 0; --steps)
        if (StepMap(direction))
            SelectMap();
}

void RoomReadyPanel::SelectMap()
{
    if (!LocalIsLeader || !maptextureCfgLoader)
        return;
    // A scene of 0 means that the position has no scene, so nothing is sent for it.
    if (const int scene = maptextureCfgLoader->GetSceneId(startIndex); scene != 0)
        SendRoom(SUB_CUSTOMMSG_CHOOSE_MAP, scene);
}

int RoomReadyPanel::GetMapIndex(int sceneId) const
{
    // Gives -1 without a table; MoveToScene and SetMapTexture stop at a negative index.
    return maptextureCfgLoader ? maptextureCfgLoader->GetMapIndex(sceneId) : -1;
}

void RoomReadyPanel::ReadFriends()
{
    friendList = FreindInfo::ReadAll(m_player.get());
    ShowOnlineNum();
    SortFriends();
    m_manifest.teamview->Resume(static_cast<int>(friendList.size()));
}

void RoomReadyPanel::SortFriends()
{
    // Stable, so friends of equal rank keep their order and rows do not jump about when one friend
    // changes.
    std::ranges::stable_sort(friendList, {}, FriendRank);
}

void RoomReadyPanel::ShowOnlineNum()
{
    // Friends in a team are not counted here although they sort above the rest: one online, one
    // teaming and one offline give 1 and 3.
    const auto online =
        std::ranges::count(friendList, static_cast<int>(E_F_STATE_ONLINE), &FreindInfo::online);
    SetText(m_manifest.onlinenum, GameItemUtil::FormatStringByLanguage(
                                      GameItemUtil::Translate("onlinenum"),
                                      {std::to_string(online), std::to_string(friendList.size())}));
}

void RoomReadyPanel::PlayerItemShow(RoomReadyPlayerCell& cell, int index)
{
    // The index comes from the view, so it is checked against the present list before a row is
    // read.
    if (index < 0 || index >= static_cast<int>(playerList.size()))
        return;
    cell.Reset();
    const RoomPlayerInfo& info = playerList[index];
    cell.SetPlayerInfo(info, LocalIsLeader, PostText(info.PostType));
}

void RoomReadyPanel::TeamItemShow(RoomFriendCell& cell, int index)
{
    if (index < 0 || index >= static_cast<int>(friendList.size()))
        return;
    cell.Reset();
    cell.SetInfo(friendList[index]);
    cell.SetOnline(friendList[index].online);
    // Matched by id, as names need not be unique. The mark follows the reset above, so a reused
    // cell does not carry an earlier friend's mark.
    if (std::ranges::find(playerList, friendList[index].rguid, &RoomPlayerInfo::RGuid) != playerList.end())
        cell.SetJoined();
}

void RoomReadyPanel::ChatItemShow(RoomChatPanelCell& cell, int index)
{
    // Reset comes before the range check, unlike in the other two handlers, so a row without a
    // chat line is left blank.
    cell.Reset();
    if (chatList && index >= 0 && index < static_cast<int>(chatList->size()))
        cell.SetChatData((*chatList)[index]);
}

void RoomReadyPanel::InitParam()
{
    if (!m_manifest.mapclone || !m_manifest.mapcontent || !m_manifest.maphigh)
        return;
    startSize = m_manifest.mapclone->Size();
    startPos = m_manifest.mapcontent->AnchoredPosition();
    // Half a picture's width between neighbours makes them overlap. For a picture of 200 by 100
    // and a maphigh of height 140, X_offect is 100 and Y_offect is 40.
    X_offect = startSize.x * 0.5F;
    Y_offect = std::abs(m_manifest.maphigh->Size().y - startSize.y);
}

void RoomReadyPanel::CreatMapTexture()
{
    if (!m_manifest.mapclone || !m_manifest.mapcontent)
        return;
    // One copy per map in table order, so that a position in mapRectList is also a map index;
    // SetMapTexture depends on that.
    for (int i = 0; i < maptexCount; ++i) {
        Object& copy = m_manifest.mapclone->Owner().Instantiate(&m_manifest.mapcontent->Owner());
        const Handle<RectTransform> rect = copy.GetComponent<RectTransform>();
        rect->SetLocalScale(Vec3(1));
        rect->SetLocalPosition(Vec3(0));
        mapRectList.push_back(rect);
    }
}

void RoomReadyPanel::SetMapTexture()
{
    const int index = GetMapIndex(SceneID);
    if (index < 0)
        return Log::Info("sceneid is error");
    startIndex = index;
    for (int i = 0; i < static_cast<int>(mapRectList.size()); ++i) {
        const Handle<RectTransform>& rect = mapRectList[i];
        if (!rect)
            continue;
        // Places each picture by its distance from the current map: with startIndex 2 and X_offect
        // 100, picture 1 lies at -100, picture 2 at 0 and picture 3 at +100 from startPos.
        rect->SetAnchoredPosition(startPos + Vec2(X_offect * static_cast<float>(i - startIndex), 0));
        // Compared with a tolerance because the positions are floats, and the repeated shifts in
        // SetPosition can leave a small rounding error.
        const bool centre = std::abs(rect->AnchoredPosition().x - startPos.x) < 0.05F;
        rect->SetSizeDelta(centre ? Vec2(startSize.x, startSize.y + Y_offect) : startSize);
        // The last sibling is drawn on top, so the taller centre picture covers the edges of its
        // neighbours.
        if (centre)
            rect->Owner().SetAsLastSibling();
        rect->Owner().SetActive(std::abs(i - startIndex) <= 1);
        SetSimage(rect->Owner(), maptextureCfgLoader ? maptextureCfgLoader->GetMapTextureName(i) : "");
    }
}

void RoomReadyPanel::SetPosition(bool forward)
{
    for (const Handle<RectTransform>& rect : mapRectList) {
        if (!rect)
            continue;
        // Going forward moves the strip left by one X_offect, which brings the next picture to
        // startPos; the size is then worked out again for the new centre.
        rect->SetAnchoredPosition(rect->AnchoredPosition() + Vec2(forward ? -X_offect : X_offect, 0));
        rect->Owner().SetActive(true);
        const bool centre = std::abs(rect->AnchoredPosition().x - startPos.x) < 0.05F;
        rect->SetSizeDelta(centre ? Vec2(startSize.x, startSize.y + Y_offect) : startSize);
    }
}

} // namespace client
