#pragma once

#include "tools/content/model/Recipe.h"

// What models and maps get without asking for it.
namespace tools {

// Darkens upright faces towards the floor, where less light would reach.
void ShadeFeet(Recipe& recipe);
// Moves the lit colours from the vertices into a texture of swatches.
void MoveColorsToTexture(Recipe& recipe);
// Gives each solid a collider. Those at eye level also get an invisible margin, because a first-person
// camera sits ahead of its capsule and would look through them.
void AddColliders(Recipe& recipe);

} // namespace tools
