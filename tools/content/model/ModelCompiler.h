#pragma once

#include "tools/content/model/RecipeBook.h"

namespace tools {

// Compiles the <role>s, <disguise>s and <item>s of one file in content/models.
void CompileModels(Job& job);

// "bundle:name".
std::string ModelReference(const RecipeElement& model);
Bounds ModelBounds(const RecipeBook& book, const RecipeElement& model);

} // namespace tools
