#pragma once

#include "client/core/Client.h"
#include "engine/scene/FieldCodec.h"

#include <functional>
#include <optional>

namespace engine {
class Animator;
}

namespace client {

class KzNetObject;

struct UIModelAnimListMember {
    std::string stateName;
    // In seconds; 0 is until the clip ends.
    float timeofDuration = 0;
    int effectID = 0;
};

// The states that an avatar goes through in a panel. Players, whose config id is 0, go by profession.
struct UIModelAnimInfo {
    int configID = 0;
    int prof = 0;
    std::vector<UIModelAnimListMember> member;
};

// A widget that puts the avatar which it shows through a list of animations.
class UIModelAnimator : public Component {
public:
    static void Describe(TypeBuilder<UIModelAnimator>& type);

    void StopPlayAnim() { StopRoutine(m_playing); }
    // As an asset sets them: the lists of states by config id or profession, and whether to repeat one.
    void SetAnimInfo(std::vector<UIModelAnimInfo> info, bool isLoop)
    {
        m_animInfo = std::move(info);
        m_isLoop = isLoop;
    }

protected:
    // The animator of the avatar's model: unbound until there is one, and none once the avatar is gone.
    using AnimatorSource = std::function<std::optional<Handle<Animator>>()>;

    // Does nothing when there is no list for that object.
    void PlayAnimOf(KzNetObject& object, AnimatorSource animatorOf);

private:
    Routine PlayAnim(UIModelAnimInfo info, AnimatorSource animatorOf);

    std::vector<UIModelAnimInfo> m_animInfo;
    bool m_isLoop = true;
    RoutineHandle m_playing;
};

} // namespace client

// The config id, the profession, and then each state with its seconds: "0 1 show 0 idle 2.5".
template <>
struct engine::FieldCodec<client::UIModelAnimInfo> {
    static client::UIModelAnimInfo Parse(std::string_view text, FieldLinks& links);
};
