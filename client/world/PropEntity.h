#pragma once

#include "client/world/BaseEntity.h"

namespace client {

// What thrown things and pick-ups share: a plain model, and neither animation nor movement modes.
class PropEntity : public BaseEntity {
private:
    void OnSetupLayer() final;
    Routine OnSetupAvatar() final;
    Routine OnSetupController() final;
    void OnSetupMovementMode() final {}
};

} // namespace client
