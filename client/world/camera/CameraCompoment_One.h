#pragma once

#include "client/world/camera/PlayerCamera.h"

namespace client {

// The seeker's view, in the first or the third person.
class CameraCompoment_One final : public PlayerCamera {
public:
    CameraCompoment_One() : PlayerCamera(CameraCompomentType::Captors) {}

    void SetXYAngle(float x, float y) override;
    void OnCreate(BaseEntity& entity) override;

private:
    void Drive(BaseEntity& player) override;
    void OnChangeCamera();
    void Place(BaseEntity& player);

    float m_height = 2;
};

} // namespace client
