/*
 * Fills the type registry with the client's classes, two of them here and the others through one
 * function for each area. Application calls it before it loads the first scene, so that the types
 * are known by then.
 */
#include "client/app/ClientTypes.h"

#include "client/app/GameLauncher.h"
#include "client/core/ObjectTimer.h"
#include "client/fx/FxTypes.h"
#include "client/ui/economy/EconomyTypes.h"
#include "client/ui/framework/FrameworkTypes.h"
#include "client/ui/guide/GuideTypes.h"
#include "client/ui/lobby/LobbyTypes.h"
#include "client/ui/match/MatchTypes.h"
#include "client/ui/social/SocialTypes.h"
#include "client/update/UpdateTypes.h"
#include "client/world/WorldTypes.h"
#include "engine/scene/TypeRegistry.h"

namespace client {

void RegisterClientTypes(TypeRegistry& types)
{
    // The string is the registered name; it does not follow a renaming of the class.
    types.Add<ObjectTimer, Component>("ObjectTimer");
    types.Add<GameLauncher, Component>("GameLauncher");
    RegisterWorldTypes(types);
    RegisterFxTypes(types);
    RegisterUpdateTypes(types);
    RegisterFrameworkTypes(types);
    RegisterLobbyTypes(types);
    RegisterSocialTypes(types);
    RegisterEconomyTypes(types);
    RegisterMatchTypes(types);
    RegisterGuideTypes(types);
}

} // namespace client
