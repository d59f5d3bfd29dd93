#pragma once

#include "engine/scene/Object.h"

namespace engine {

// Merges the meshes below its object, so that neighbours with one material are drawn in one call. Each can
// still be hidden, moved or given other materials.
class StaticGeometry final : public Component {
protected:
    void OnFirstFrame() override;
};

} // namespace engine
