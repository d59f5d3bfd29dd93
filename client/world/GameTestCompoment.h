#pragma once

#include "client/world/Compoment.h"

namespace client {

class CameraCompoment;

// For trying the game at a desk: the keys stand in for the sticks. Nothing in the game adds it.
class GameTestCompoment final : public Compoment {
public:
    void OnUpdate() override;

private:
    Handle<CameraCompoment> m_cameraCompoment;
};

} // namespace client
