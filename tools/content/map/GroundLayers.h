#pragma once

#include "tools/content/model/Recipe.h"

namespace tools {

// Cuts from the ground's level faces what a level face of the ground a little higher hides, so that each
// pixel of the ground is drawn about once. What is cut stops a margin under the edge of the face that hides
// it, so that no gap can open between the two; colours and texture places keep their values at every point.
void CutHiddenGround(Recipe& recipe);

} // namespace tools
