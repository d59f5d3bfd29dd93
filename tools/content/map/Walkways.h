#pragma once

#include "tools/content/map/Solids.h"

namespace tools {

struct Waypoint {
    Vec3 position;
    // Those that can be walked to in a straight line.
    std::vector<int> links;
};

// A sparse net of waypoints over all the ground that can be reached from the first spot. The spots come
// first, in their order; fails at one that is cut off.
std::vector<Waypoint> LayWalkways(const Solids& solids, std::span<const RecipeMark> spots);

} // namespace tools
