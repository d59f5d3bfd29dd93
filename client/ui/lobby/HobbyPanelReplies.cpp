/*
 * Turns server messages into lobby panels. The two register methods tie message ids to handlers;
 * the team, clone and room handlers then pick a case by the sub-message in argument 1 and ignore
 * the ones they don't know. Match and room data are repacked into a new list, which travels with
 * the OpenPanel call, so the order of the Add calls is a contract with the panel that reads it.
 */
#include "client/net/wire/MatchCommands.h"
#include "client/ui/economy/MorvixParams.h"
#include "client/ui/economy/ReceivedItems.h"
#include "client/ui/lobby/HobbyPanel.h"
#include "engine/base/Log.h"

namespace client {

void HobbyPanel::RegisterQueueReplies()
{
    Listen(SERVER_CUSTOMMSG_TEAM, {this, &HobbyPanel::ServerTeamCallBack});
    Listen(SERVER_CUSTOMMSG_CLONING, {this, &HobbyPanel::CloneCallBack});
    Listen(SERVER_CUSTOMMSG_REQUEST, {this, &HobbyPanel::CustomRequestCallBack});
    Listen(SERVER_CUSTOMMSG_GET_ITEM, {this, &HobbyPanel::GetItemCallBack});
    Listen(SERVER_CUSTOMMSG_SEND_RECHARGE_BILL, {this, &HobbyPanel::GetOrderNo});
}

void HobbyPanel::ServerTeamCallBack(CustomParam& args)
{
    switch (static_cast<ServerTeam_ChildMsg>(args.GetInt(1))) {
    case ServerTeam_ChildMsg::SUB_SERVERMSG_WAITING_START: PanelManager::OpenPanel("GameWaitPanel"); break;
    case SUB_SERVERMSG_BASIC_TEAM_INFO: MatchCallBack(args, "team"); break;
    default: break;
    }
}

void HobbyPanel::CloneCallBack(CustomParam& args)
{
    if (static_cast<Server_Clone_ChildMsg>(args.GetInt(1)) == SUB_SERVERMSG_BASIC_CLONING_INFO)
        MatchCallBack(args, "clone");
}

// Copies arguments 2 to 10 into entries 0 to 8, so each one moves down by two. A non-empty type
// follows as entry 9, and with an empty one the list simply ends at nine entries. The getters and
// adders are typed, so both sides must change together.
Pooled<CustomParam> HobbyPanel::QueueOpening(const CustomParam& args, std::string_view type)
{
    Pooled<CustomParam> list = CustomParam::Of();
    list->AddLong(args.GetInt(2));
    list->AddInt(args.GetInt(3));
    list->AddInt(args.GetInt(4));
    list->AddLong(args.GetLong(5));
    list->AddString(args.GetString(6));
    list->AddInt(args.GetInt(7));
    list->AddInt(args.GetInt(8));
    list->AddInt(args.GetInt(9));
    list->AddString(args.GetString(10));
    if (!type.empty())
        list->AddString(type);
    return list;
}

// Team and clone matches share this path; only the type at the end of the list tells the panel
// which one it is.
void HobbyPanel::MatchCallBack(const CustomParam& args, std::string_view type)
{
    PanelManager::OpenPanel("MatchPanel", UILAYER::NORMAL, QueueOpening(args, type));
    PanelManager::ClosePanel("SelectModelPanel");
}

void HobbyPanel::GetAllTeamInfo(const CustomParam& args)
{
    Pooled<CustomParam> list = CustomParam::Of();
    list->AddLong(args.GetLong(2));
    list->AddInt(args.GetInt(3));
    list->AddInt(args.GetInt(4));
    // Arguments 2 to 4 are the header, then come groups of six: long, string, three ints, string.
    // With 17 arguments the groups start at 5 and 11, and the list ends up with 15 entries.
    for (int group = 5; group < args.Count(); group += 6) {
        list->AddLong(args.GetLong(group));
        list->AddString(args.GetString(group + 1));
        list->AddInt(args.GetInt(group + 2));
        list->AddInt(args.GetInt(group + 3));
        list->AddInt(args.GetInt(group + 4));
        list->AddString(args.GetString(group + 5));
    }
    PanelManager::OpenPanel("MatchPanel", UILAYER::NORMAL, std::move(list));
    // The match takes over from the room, so a room panel that is still open is closed.
    if (PanelManager::IsOpen("RoomReadyPanel"))
        PanelManager::ClosePanel("RoomReadyPanel");
}

void HobbyPanel::CustomRequestCallBack()
{
    PanelManager::OpenPanel("InviteFriendPanel");
}

void HobbyPanel::GetItemCallBack(CustomParam& args)
{
    ShowReceivedItems(args.GetString(1));
}

void HobbyPanel::GetOrderNo(CustomParam& args)
{
    // Held in a static member that outlives this call; the next bill replaces it.
    MorvixParams::orderNo = args.GetString(1);
}

void HobbyPanel::RegisterReplies() {}

// The custom room's replies, apart from the other lobby replies: the room panel handles the rest.
void HobbyPanel::RegisterRoomReplies()
{
    Listen(SERVER_CUSTOMMSG_ROOM, {this, &HobbyPanel::ServerRoomCallBack});
}

void HobbyPanel::ServerRoomCallBack(CustomParam& args)
{
    switch (static_cast<ServerRoom_ChildMsg>(args.GetInt(1))) {
    case ServerRoom_ChildMsg::SUB_SERVERMSG_WAITING_START: PanelManager::OpenPanel("GameWaitPanel"); return;
    case SUB_SERVERMSG_BASIC_ROOM_INFO: return CreatRoomCallback(args);
    default: return;
    }
}

// The room panel's opening list puts the room first and the leader's member entry last.
void HobbyPanel::CreatRoomCallback(const CustomParam& args)
{
    const int mode = args.GetInt(4);
    // Entries 0 to 5 describe the room and 6 to 11 the leader. The order is not that of the
    // message: argument 5 goes in before argument 3. The leading 1 marks a created room, where
    // JoinRoomPanel's list for a joined one starts with 2.
    Pooled<CustomParam> room = CustomParam::Of(
        1, args.GetLong(2), args.GetInt(5), args.GetInt(3), mode, args.GetInt(6), args.GetLong(7),
        args.GetString(8), args.GetInt(9), args.GetInt(10), args.GetInt(11), args.GetString(12));
    Log::Info("创建房间回调{}", mode);
    PanelManager::OpenPanel("RoomReadyPanel", UILAYER::NORMAL, std::move(room));
    PanelManager::ClosePanel("SelectModelPanel");
}

} // namespace client
