#pragma once

#include "tools/content/model/Recipe.h"

namespace tools {

// The bytes of a binary glTF file that the engine's Model reads back as the recipe.
std::string WriteGltf(const Recipe& recipe);

} // namespace tools
