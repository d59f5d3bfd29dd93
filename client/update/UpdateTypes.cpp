/*
 * Registers the updater's two components under the names given here, each with Component as its
 * base.
 */
#include "client/update/UpdateTypes.h"

#include "client/update/GameUpdater.h"
#include "client/update/UpdaterPanels.h"
#include "engine/scene/TypeRegistry.h"

namespace client {

void RegisterUpdateTypes(TypeRegistry& types)
{
    types.Add<GameUpdater, Component>("GameUpdater");
    types.Add<UpdaterPanels, Component>("UpdaterPanels");
}

} // namespace client
