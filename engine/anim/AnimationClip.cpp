/*
 * Computes the value of a keyed track at a moment, and the length of a clip. SampleTrack finds the
 * two keys around the time, then holds, blends or follows a cubic curve between them. It relies on
 * ascending times and at least one key in a track.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

namespace engine {

using Interpolation = ModelTrack::Interpolation;
using Property = ModelTrack::Property;

Vec4 BlendTrack(Property property, const Vec4& from, const Vec4& to, float fraction)
{
    return property == Property::Rotation ? RotationKey(Slerp(KeyRotation(from), KeyRotation(to), fraction))
                                          : Lerp(from, to, fraction);
}

Vec4 SampleTrack(const ModelTrack& track, float time)
{
    const std::vector<float>& times = track.times;
    const std::vector<Vec4>& values = track.values;
    const bool cubic = track.interpolation == Interpolation::Cubic;
    // A cubic track stores three values for a key: incoming tangent, value, outgoing tangent. The
    // value of key 2 is therefore at index 7.
    const auto valueAt = [&](std::size_t key) { return values[cubic ? key * 3 + 1 : key]; };

    // With times 0, 1, 2 and time 1 this gives 2, so the last key is 1 and t is 0.
    const auto next = static_cast<std::size_t>(std::ranges::upper_bound(times, time) - times.begin());
    if (next == 0)
        return valueAt(0);
    const std::size_t last = next - 1;
    if (next == times.size() || track.interpolation == Interpolation::Step)
        return valueAt(last);

    const float span = times[next] - times[last];
    const float t = (time - times[last]) / span;
    if (!cubic)
        return BlendTrack(track.property, valueAt(last), valueAt(next), t);

    const float eased = t * t * (3 - 2 * t);
    // A Hermite curve; the tangents are per second, hence the factor `span`.
    const Vec4 value = glm::mix(valueAt(last), valueAt(next), eased) +
                       span * t * (1 - t) * ((1 - t) * values[last * 3 + 2] - t * values[next * 3]);
    // Mixing component by component does not keep a quaternion at unit length.
    return track.property == Property::Rotation ? Normalized(value) : value;
}

float AnimationClip::Length() const
{
    float length = 0;
    for (const ModelTrack& track : tracks)
        length = std::max(length, track.times.back());
    return length;
}

} // namespace engine
