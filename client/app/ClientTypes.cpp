#include "client/app/ClientTypes.h"

#include "client/core/ObjectTimer.h"
#include "client/ui/framework/FrameworkTypes.h"
#include "client/ui/lobby/LobbyTypes.h"
#include "engine/scene/TypeRegistry.h"

namespace client {

void RegisterClientTypes(TypeRegistry& types)
{
    types.Add<ObjectTimer, Component>("ObjectTimer");
    RegisterFrameworkTypes(types);
    RegisterLobbyTypes(types);
}

} // namespace client
