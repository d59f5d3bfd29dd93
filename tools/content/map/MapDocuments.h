#pragma once

#include "tools/content/map/MapRecipe.h"
#include "tools/content/map/Solids.h"

// What the game and its servers need to know about maps, beyond their scenes.
namespace tools {

// The map's disguises by rarity, each with its price and its capsule.
void EmitWarehouse(Job& job, const MapRecipe& map);
// Spots, waypoints, disguises and removable props, as docs/maps.md describes.
void EmitPlan(Job& job, const MapRecipe& map, const Solids& solids);
// The size of every role, and of each map's disguises.
void CompileSceneInfo(Job& job);

} // namespace tools
