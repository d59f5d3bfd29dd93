#pragma once

#include "tools/content/model/RecipeBook.h"
#include "tools/content/model/Shape.h"

namespace tools {

// The look that a shape inherits from the elements around it.
struct Paint {
    // Copies take these in turn.
    std::vector<Color> colors{Color::White};
    int copy = 0;
    bool smooth = false;
    bool glow = false;

    // With what the element says for itself.
    Paint Within(const RecipeBook& book, const RecipeElement& element) const;

    // The shape's triangles, moved and coloured.
    std::vector<Vertex> Apply(const RecipeBook& book, const RecipeElement& element,
                              std::span<const Facet> facets, const Mat4& transform) const;
};

} // namespace tools
