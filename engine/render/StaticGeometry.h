#pragma once

#include "engine/scene/Object.h"

#include <span>

namespace engine {

// Puts the triangles that face up in the places that such triangles held, highest first: seen from above, a
// floor drawn first spares the renderer the pixels of the ones below it. The others keep their places, and so
// do floors of one height among themselves, so that which of two that touch is seen stays the same.
void DrawFloorsTopDown(std::span<std::uint32_t> triangles, std::span<const Vec3> positions);

// Merges the meshes below its object, so that neighbours with one material are drawn in one call. Each can
// still be hidden, moved or given other materials.
class StaticGeometry final : public Component {
protected:
    void OnFirstFrame() override;
};

} // namespace engine
