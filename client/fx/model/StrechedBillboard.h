#pragma once

#include "client/core/Client.h"
#include "engine/scene/Component.h"

namespace client {

// Keeps a quad's up axis along its parent's forward axis, and turns it about that towards the camera.
class StrechedBillboard final : public Component {
private:
    void OnFrame() override;
};

} // namespace client
