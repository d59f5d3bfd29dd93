#pragma once

#include "tools/content/model/Recipe.h"

namespace tools {

// Turns the key frames of the recipe's <state> marks into its clips, and gives the states as a controller's
// <layer> elements. Empty when there are none.
std::string CompileStates(Recipe& recipe);

} // namespace tools
