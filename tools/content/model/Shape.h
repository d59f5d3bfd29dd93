#pragma once

#include "tools/content/model/RecipeElement.h"

#include <array>

namespace tools {

struct Facet {
    // cross(b - a, c - a) points outwards.
    std::array<Vec3, 3> corners;
    // Which side around the shape, and which band up it, the facet belongs to.
    int side = 0;
    int band = 0;
};

// The primitive that the element describes, around its own origin; none for any other kind of element.
std::optional<std::vector<Facet>> BuildShape(const RecipeElement& element);

} // namespace tools
