#pragma once

#include "client/world/camera/PlayerCamera.h"

namespace client {

// Orbits the hider, who faces where it looks.
class CameraCompoment final : public PlayerCamera {
public:
    CameraCompoment() : PlayerCamera(CameraCompomentType::Hider) {}

    // Adds to the distance.
    void SetRealDis(float value) { m_realdis += value; }

    void OnCreate(BaseEntity& entity) override;

private:
    void Drive(BaseEntity& player) override;
    void OnCompomentEnable();
    void OnChangeModelComplete(CustomParam& args);
    void FitOrbit();

    float m_height = 0;
    float m_realdis = 3;
    float m_nearDis = 0;
    // Half the height of the near plane.
    float m_camFovHeight = 0;
    bool m_isFirstEnable = true;
    // A hider's real height to the camera; nothing reads it.
    static constexpr float HiderRealValue = 2.0F;
};

} // namespace client
