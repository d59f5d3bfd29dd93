#pragma once

#include "tools/content/model/RecipeBook.h"

#include <initializer_list>

namespace tools {

// Builds the shapes, bones and objects below a model's or a map's element. Elements of the listed kinds
// become marks, and any other unknown one is an error.
Recipe ReadRecipe(const RecipeBook& book, const RecipeElement& root,
                  std::initializer_list<std::string_view> markKinds);

} // namespace tools
