#pragma once

#include "tools/content/model/RecipeBook.h"

namespace tools {

// One file of content/maps, read, with the models that it can name.
struct MapRecipe {
    MapRecipe(Job& job, std::string path);

    std::string Name() const { return root.Require("name"); }
    // Those that stand around in the map, in the order of their recipes.
    std::vector<RecipeElement> Disguises() const;

    const std::string file;
    const XmlNode xml;
    const RecipeElement root;
    RecipeBook book;
    Recipe recipe;
};

} // namespace tools
