#pragma once

#include "client/core/Client.h"
#include "engine/ui/RectTransform.h"

namespace client {

// Keeps its element over a point of the world, and shrinks it with distance.
class UIFollowTarget final : public Component {
public:
    static void Describe(TypeBuilder<UIFollowTarget>& type);

    void FollowTransform(Handle<Transform> target);
    void UnFollowTransform() { m_state = FollowState::None; }

    Handle<Transform> GetTarget() const { return m_target; }
    bool Active() const { return m_state == FollowState::Active; }
    bool Expired() const { return !Active(); }

    Vec2 offsetPosition{0};
    // The rectangle whose local points the element's anchored position counts in; by default its parent.
    Handle<RectTransform> range;

private:
    enum class FollowState { None, Active, Expired };

    void OnLateFrame() override;
    // Out of sight, also when the window has fewer pixels than the canvas has units.
    void Park();

    Handle<Transform> m_target;
    FollowState m_state = FollowState::None;
    // The scale is 1 up to the least distance, and would reach 0 at the greatest.
    float m_maxDistance = 50;
    float m_minDistance = 5;
};

} // namespace client
