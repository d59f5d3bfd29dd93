#pragma once

#include "engine/render/Model.h"

#include <vector>

namespace engine {

inline Vec4 RotationKey(const Quat& rotation)
{
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

inline Quat KeyRotation(const Vec4& key)
{
    return {key.w, key.x, key.y, key.z};
}

// Holds the first and the last key outside their range.
Vec4 SampleTrack(const ModelTrack& track, float time);
// Rotations turn the short way round.
Vec4 BlendTrack(ModelTrack::Property property, const Vec4& from, const Vec4& to, float fraction);

class AnimationClip final : public Asset {
public:
    std::vector<ModelTrack> tracks;

    // The time of the last key.
    float Length() const;
};

} // namespace engine
