#pragma once

#include "engine/anim/AnimationClip.h"

#include <map>
#include <memory>
#include <optional>

namespace engine {

// Calls the method of that name, a `void()`, on the first component of the animator's object that has one.
struct ClipEvent {
    // In lengths of the clip, 0 to 1.
    float at = 0;
    std::string method;
};

struct AnimationTransition {
    std::string to;
    // The bool parameter that must have `value`; empty for no condition.
    std::string parameter;
    bool value = true;
    // Not taken before this many lengths of the clip have played.
    float exitTime = 0;
    float fadeSeconds = 0.1f;
};

struct AnimationState {
    std::string name;
    // May be null: the state then moves nothing and lasts a second.
    std::shared_ptr<const AnimationClip> clip;
    bool loop = false;
    std::vector<ClipEvent> events;
    // The first that applies is taken.
    std::vector<AnimationTransition> transitions;
};

// A state machine, which starts in its first state.
struct AnimationLayer {
    std::vector<AnimationState> states;

    const AnimationState* Find(std::string_view state) const;
};

// What an Animator plays. A later layer wins over an earlier one where both move the same thing.
class AnimationController final : public Asset {
public:
    static constexpr const char* Format = "controller";

    // From a <controller model="..."> of <layer>s of <state>s, as in docs/maps.md. Throws DataError.
    static std::shared_ptr<AnimationController> Parse(std::string_view xml, AssetResolver& assets);

    std::vector<AnimationLayer> layers;
};

// Plays a controller with some of its states' clips exchanged. Animators follow later changes to it.
struct OverrideController {
    std::shared_ptr<const AnimationController> base;
    // By the name of the state.
    std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> clips;
};

} // namespace engine
