#pragma once

#include "client/core/Client.h"
#include "engine/render/Camera.h"

namespace client {

// Draws a camera's view at two distances, and the box between its near and far planes, as debug lines.
class CameraView final : public Component {
public:
    // The main camera when none is set.
    Handle<Camera> theCamera;
    float upperDistance = 8.5f;
    float lowerDistance = 12;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    Handle<Transform> m_tx;
};

} // namespace client
