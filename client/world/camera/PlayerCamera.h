#pragma once

#include "client/world/BaseEntity.h"
#include "client/world/controls/PlayerInputCompoment.h"

namespace engine {
class Camera;
}

namespace client {

// What the four components that drive the main camera share. Angles are degrees; positive pitch looks down.
class PlayerCamera : public Compoment {
public:
    // The one that is current for the entity; null until that has been enabled.
    static PlayerCamera* Current(const BaseEntity& entity);

    float Pitch() const { return m_xRotation; }
    float Yaw() const { return m_yRotation; }

    // Adds to the pitch and to the yaw.
    virtual void SetXYAngle(float x, float y);
    // Puts the camera behind and above another entity.
    virtual void SetLookTarget(const BaseEntity& entity, float dis, float height);
    void InitCam(const Vec3& pos, const Quat& rotation);

    void OnCreate(BaseEntity& entity) override;
    void OnUpdate() final;

protected:
    static constexpr float PitchLimit = 60;
    static constexpr float StartPitch = 45;
    static constexpr float RiseSpeed = 5;

    explicit PlayerCamera(CameraCompomentType type) : m_type(type) {}

    // Once a frame while the camera is current, and has its transform and its input.
    virtual void Drive(BaseEntity& player) = 0;
    // Once a frame while another camera is current.
    virtual void Idle(BaseEntity& /*player*/) {}
    virtual void OnPlaced() {}

    // This frame's way up, or down, by the rise and lower buttons.
    float Rise() const;
    void Fly(float speed);
    // By that much, stopping short of the scenery.
    void MoveBy(const Vec3& motion);
    void ApplyAngles();
    Vec3 FlatForward() const;
    // How far from a model of that size the player likes the camera to be.
    static float OrbitDistance(const Vec3& size);
    // As far as the camera gets on its way from what it looks at to where it would be, short of the scenery:
    // it never stands inside a wall, nor behind one. The margins that keep players off the walls count too,
    // unless the camera is the player's own eyes.
    enum class Margins { Count, Ignore };
    static Vec3 Unblocked(const Vec3& pivot, const Vec3& wanted, Margins margins = Margins::Count);
    // Puts the camera where Unblocked does, unless that leaves it nearer the pivot than a readable view
    // allows, as against a wall just behind the player: then it swings up over the pivot until it has that
    // room, and looks down at the pivot. The pitch the player chose is kept for when the room comes back.
    void PlaceAround(const Vec3& pivot, const Vec3& wanted);

    Handle<PlayerInputCompoment> m_input;
    Handle<Camera> m_camera;
    Handle<Transform> m_camTra;
    float m_xRotation = 0;
    float m_yRotation = 0;

private:
    CameraCompomentType m_type;
    // The elevation of the last swing over the pivot, while one is needed.
    std::optional<float> m_swing;
};

} // namespace client
