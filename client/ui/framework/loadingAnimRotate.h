#pragma once

#include "client/core/Client.h"
#include "engine/scene/Transform.h"

namespace client {

// A spinner: it turns its object by a fixed angle in each frame.
class loadingAnimRotate final : public Component {
private:
    static constexpr float DegreesPerFrame = -5;

    void OnFrame() override { GetTransform().Rotate({0, 0, DegreesPerFrame}); }
};

} // namespace client
