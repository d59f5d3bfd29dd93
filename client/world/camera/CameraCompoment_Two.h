#pragma once

#include "client/world/camera/PlayerCamera.h"

namespace client {

// Flies freely while the player stays where it is.
class CameraCompoment_Two final : public PlayerCamera {
public:
    CameraCompoment_Two() : PlayerCamera(CameraCompomentType::Free) {}

    // Takes over the main camera's pitch and yaw, as InitCam does too.
    void StorageRotation();

    void OnCreate(BaseEntity& entity) override;

private:
    void Drive(BaseEntity& player) override;
    void OnPlaced() override { StorageRotation(); }
};

} // namespace client
