#pragma once

#include "client/world/Compoment.h"
#include "engine/base/Math.h"

namespace client {

// The blackboard between the on-screen controls and the local player's other components.
class PlayerInputCompoment final : public Compoment {
public:
    struct PlayerInput {
        // To the right in x, forward in z.
        Vec3 posInput{0};
        // Pitch in x, yaw in y.
        Vec3 rotateInput{0};
    };

    const PlayerInput& GetInput() const { return m_input; }
    // Clears the states, and leaves the requests.
    void Reset();

    void OnUpdate() override;
    void Destory() override;

    // Requests, which stay set until the hider's or the seeker's component carries them out.
    bool isJump = false;
    bool isAddSpeed = false;
    bool isUseBomb = false;
    bool isChangeModel = false;
    bool isWhistle = false;
    bool isUseRubber = false;
    bool isLookOther = false;
    bool isHit = false;
    // The pixel of the last attack.
    Vec2 HitVector{0};

    // States.
    bool isLock = false;
    bool isThirdCam = false;
    bool isRise = false;
    bool isLower = false;
    bool isDown = false;

private:
    PlayerInput m_input;
};

} // namespace client
