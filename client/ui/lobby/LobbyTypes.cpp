#include "client/ui/lobby/LobbyTypes.h"

#include "client/ui/lobby/CommonMessagePanel.h"
#include "client/ui/lobby/CreatRolePanel.h"
#include "client/ui/lobby/LoadingPanel.h"
#include "client/ui/lobby/LoginPanel.h"
#include "client/ui/lobby/SystemMessagePanel.h"
#include "client/ui/lobby/WaitPanels.h"
#include "engine/scene/TypeRegistry.h"

namespace client {

void RegisterLobbyTypes(TypeRegistry& types)
{
    types.Add<CommonMessagePanel, UIBase>("CommonMessagePanel");
    types.Add<ConnectionwWaitPanel, UIBase>("ConnectionwWaitPanel");
    types.Add<CreatRolePanel, UIBase>("CreatRolePanel");
    types.Add<LoadingPanel, UIBase>("LoadingPanel");
    types.Add<LoginPanel, UIBase>("LoginPanel");
    types.Add<ServerItemCell, LoopViewPoolCell>("ServerItemCell");
    types.Add<SwitchAccountPanel, UIBase>("SwitchAccountPanel");
    types.Add<SystemMessagePanel, UIBase>("SystemMessagePanel");
}

} // namespace client
