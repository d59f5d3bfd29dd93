#pragma once

#include "client/core/Client.h"
#include "engine/render/Camera.h"

namespace client {

// On a camera: draws what it sees as debug lines, for looking at a camera's set-up.
class DrawCameraRange final : public Component {
private:
    void OnCreated() override;
    void OnFrame() override;

    Handle<Camera> m_mainCam;
    float m_startheight = 0;
    float m_length = 0;
};

} // namespace client
