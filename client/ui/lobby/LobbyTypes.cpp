/*
 * Enters the lobby's panels, rows and components in the type registry, each under a string name
 * with the base it is handled as. The includes are needed in full, since Add is instantiated with
 * the complete classes.
 */
#include "client/ui/lobby/LobbyTypes.h"

#include "client/ui/lobby/AdsPane.h"
#include "client/ui/lobby/AdvertCardPanel.h"
#include "client/ui/lobby/ChatPanel.h"
#include "client/ui/lobby/CommonMessagePanel.h"
#include "client/ui/lobby/CreatRolePanel.h"
#include "client/ui/lobby/HobbyPanel.h"
#include "client/ui/lobby/JoinRoomPanel.h"
#include "client/ui/lobby/LoadingPanel.h"
#include "client/ui/lobby/LoginPanel.h"
#include "client/ui/lobby/PlayerInfoPanels.h"
#include "client/ui/lobby/RewardScreen.h"
#include "client/ui/lobby/RoomReadyPanel.h"
#include "client/ui/lobby/SettingPanel.h"
#include "client/ui/lobby/SystemMessagePanel.h"
#include "client/ui/lobby/WaitPanels.h"
#include "engine/scene/TypeRegistry.h"

namespace client {

void RegisterLobbyTypes(TypeRegistry& types)
{
    // The entries are in alphabetical order, and each string repeats its class name. These are
    // type names, not necessarily the names panels are opened by: JoinRoomPanel closes itself as
    // "JoinPanel".
    types.Add<AdsPane, Component>("AdsPane");
    // The second argument need not be the direct base: JoinRoomPanel derives from
    // Panel<JoinRoomPanelManifest> but is entered with UIBase, as LoadingPanel is.
    types.Add<AdvertCardPanel, UIBase>("AdvertCardPanel");
    types.Add<ChatPanel, UIBase>("ChatPanel");
    types.Add<CommonMessagePanel, UIBase>("CommonMessagePanel");
    types.Add<ConnectionwWaitPanel, UIBase>("ConnectionwWaitPanel");
    types.Add<CreatRolePanel, UIBase>("CreatRolePanel");
    types.Add<DebugUILine, Component>("DebugUILine");
    types.Add<HobbyPanel, UIBase>("HobbyPanel");
    types.Add<JoinRoomPanel, UIBase>("JoinRoomPanel");
    types.Add<LoadingPanel, UIBase>("LoadingPanel");
    types.Add<LoginPanel, UIBase>("LoginPanel");
    types.Add<PlayerDataInfoPanel, UIBase>("PlayerDataInfoPanel");
    // Rows of scrolling lists go in as LoopViewPoolCell, while parts fetched with GetComponent,
    // such as AdsPane and RewardScreen, go in as Component.
    types.Add<PlayerIconCell, LoopViewPoolCell>("PlayerIconCell");
    types.Add<PlayerInfoPanel, UIBase>("PlayerInfoPanel");
    types.Add<RewardScreen, Component>("RewardScreen");
    types.Add<RoomChatPanelCell, LoopViewPoolCell>("RoomChatPanelCell");
    types.Add<RoomFriendCell, LoopViewPoolCell>("RoomFriendCell");
    types.Add<RoomReadyPanel, UIBase>("RoomReadyPanel");
    types.Add<RoomReadyPlayerCell, LoopViewPoolCell>("RoomReadyPlayerCell");
    types.Add<ServerItemCell, LoopViewPoolCell>("ServerItemCell");
    types.Add<SettingLanguageCell, LoopViewPoolCell>("SettingLanguageCell");
    types.Add<SettingPanel, UIBase>("SettingPanel");
    types.Add<SwitchAccountPanel, UIBase>("SwitchAccountPanel");
    types.Add<SystemMessagePanel, UIBase>("SystemMessagePanel");
}

} // namespace client
