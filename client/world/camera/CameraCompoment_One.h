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
    void Idle(BaseEntity& player) override { ShowOwnModel(player, true); }
    // The eyes of the first person are inside the player's head, which would fill the view.
    void ShowOwnModel(BaseEntity& player, bool shown);
    void OnChangeCamera();
    void Place(BaseEntity& player);

    float m_height = 2;
    bool m_ownModelHidden = false;
};

} // namespace client
