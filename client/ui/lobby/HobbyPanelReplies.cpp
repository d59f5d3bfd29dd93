#include "client/net/wire/MatchCommands.h"
#include "client/ui/lobby/HobbyPanel.h"
#include "engine/base/Log.h"

namespace client {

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
    Pooled<CustomParam> room = CustomParam::Of(
        1, args.GetLong(2), args.GetInt(5), args.GetInt(3), mode, args.GetInt(6), args.GetLong(7),
        args.GetString(8), args.GetInt(9), args.GetInt(10), args.GetInt(11), args.GetString(12));
    Log::Info("创建房间回调{}", mode);
    PanelManager::OpenPanel("RoomReadyPanel", UILAYER::NORMAL, std::move(room));
    PanelManager::ClosePanel("SelectModelPanel");
}

} // namespace client
