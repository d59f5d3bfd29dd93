#pragma once

#include "tools/content/map/Solids.h"

namespace tools {

// Paints the shadows that the map's sun throws from its scenery into a texture, and lays that over the
// ground. Props throw none, or a hider would be the one without.
void ShadeGround(Recipe& recipe, const Solids& solids);

} // namespace tools
