#pragma once

#include "client/world/camera/PlayerCamera.h"

namespace client {

// Flies freely, with the dead player's ghost ahead of it.
class DieCameraCompoment final : public PlayerCamera {
public:
    DieCameraCompoment() : PlayerCamera(CameraCompomentType::Die) {}

    // Takes the distance and the height from the player's own size instead.
    void SetLookTarget(const BaseEntity& entity, float dis, float height) override;
    void OnCreate(BaseEntity& entity) override;

private:
    void Drive(BaseEntity& player) override;
};

} // namespace client
