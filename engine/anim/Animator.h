#pragma once

#include "engine/anim/AnimationController.h"
#include "engine/anim/Pose.h"
#include "engine/scene/Component.h"

#include <set>

namespace engine {

struct StateInfo {
    // Empty when the layer plays nothing.
    std::string name;
    // In lengths of the clip; goes on rising past 1.
    float normalizedTime = 0;
    float length = 0;
};

// Moves the objects below its own by a controller's state machines, seen or not. It never moves its own
// object unless a clip does. While disabled it stands still; a reactivated object starts afresh.
class Animator final : public Component {
public:
    static constexpr int AnyLayer = -1;

    static void Describe(TypeBuilder<Animator>& type);

    // Another controller starts in its first states; the parameters stay.
    void SetController(std::shared_ptr<const AnimationController> controller);
    void SetOverride(std::shared_ptr<const OverrideController> controller);
    // The override's base, when there is an override.
    const std::shared_ptr<const AnimationController>& Controller() const;
    bool IsInitialized() const { return IsRunning() && Controller(); }

    void SetBool(std::string_view parameter, bool value);
    bool GetBool(std::string_view parameter) const { return m_trueParameters.contains(parameter); }

    // The new state is the current one at once, and only its events fire. A looping state that is current
    // already goes on. Both answer false, and change nothing, when there is no such state.
    bool CrossFade(std::string_view state, float seconds, int layer = AnyLayer);
    bool Play(std::string_view state, int layer = AnyLayer, float normalizedTime = 0);

    StateInfo CurrentState(int layer = 0) const;

    // The engine calls this once a frame for each running animator.
    void Advance(float seconds);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    struct Playback {
        const AnimationState* state = nullptr;
        float normalizedTime = 0;
        // Whether the events at this very moment are still to fire.
        bool fresh = true;
    };

    void FollowController();
    bool Enter(std::string_view state, int layer, std::optional<float> startAt, float fadeSeconds);
    const AnimationClip* ClipOf(const AnimationState& state) const;
    float LengthOf(const AnimationState& state) const;
    void AdvanceLayer(int layer, float seconds, std::vector<std::string>& events);

    std::shared_ptr<const AnimationController> m_controller;
    std::shared_ptr<const OverrideController> m_override;
    // The controller that `m_layers` points into.
    std::shared_ptr<const AnimationController> m_playing;
    std::vector<Playback> m_layers;
    std::set<std::string, std::less<>> m_trueParameters;
    Pose m_pose;
};

} // namespace engine
