#pragma once

#include "engine/nav/NavMesh.h"
#include "engine/scene/Component.h"

namespace engine {

// Holds a scene's navigation mesh, which is in world space.
class NavSurface final : public Component {
public:
    static void Describe(TypeBuilder<NavSurface>& type);

    // Null in a scene without one.
    static std::shared_ptr<const NavMesh> Current();

private:
    void OnEnabled() override;

    std::shared_ptr<NavMesh> m_mesh;
};

} // namespace engine
