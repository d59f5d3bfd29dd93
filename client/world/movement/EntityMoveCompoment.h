#pragma once

#include "client/world/controls/PlayerInputCompoment.h"

namespace client {

// Walks the local player where the stick points, as seen from the main camera.
class EntityMoveCompoment final : public Compoment {
public:
    void OnCreate(BaseEntity& entity) override;
    void OnUpdate() override;

private:
    Handle<PlayerInputCompoment> m_input;
    Handle<Transform> m_camTra;
    // The stick was off centre.
    bool m_isLastFrame = false;
};

} // namespace client
