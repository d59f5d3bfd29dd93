#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/base/Handle.h"

#include <map>

namespace engine {

class Object;
class Transform;

// The local poses of the objects that clips have moved. What the frame's clips leave alone returns to where
// it was found.
class Pose {
public:
    // Blends from the pose last applied to the coming ones.
    void BeginFade(float seconds);

    // Later samples of a frame replace earlier ones.
    void Sample(Object& root, const AnimationClip& clip, float time);
    void Apply(float seconds);

private:
    struct Channel {
        Handle<Transform> target;
        Vec4 rest{0};
        Vec4 wanted{0};
        Vec4 shown{0};
        Vec4 fadeStart{0};
    };

    std::map<std::string, std::map<ModelTrack::Property, Channel>> m_channels;
    float m_fadeSeconds = 0;
    float m_fadeElapsed = 0;
};

} // namespace engine
