#include "client/ui/lobby/LobbyTypes.h"

#include "client/ui/lobby/AdvertCardPanel.h"
#include "client/ui/lobby/ChatPanel.h"
#include "engine/scene/TypeRegistry.h"

namespace client {

void RegisterLobbyTypes(TypeRegistry& types)
{
    types.Add<AdvertCardPanel, UIBase>("AdvertCardPanel");
    types.Add<ChatPanel, UIBase>("ChatPanel");
    types.Add<DebugUILine, Component>("DebugUILine");
}

} // namespace client
