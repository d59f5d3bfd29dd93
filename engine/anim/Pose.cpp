/*
 * Collects what the clips want of each object and writes it to the transforms. A channel belongs
 * to one path and one property, and all layers share it. In a frame, Sample sets the wanted
 * values, then Apply blends, writes and resets them, so Apply must run once after all samples.
 */
#include "engine/anim/Pose.h"

#include "engine/scene/Object.h"

namespace engine {

namespace {

using Property = ModelTrack::Property;

Vec4 Read(const Transform& transform, Property property)
{
    if (property == Property::Rotation)
        return RotationKey(transform.LocalRotation());
    return {property == Property::Position ? transform.LocalPosition() : transform.LocalScale(), 0};
}

void Write(Transform& transform, Property property, const Vec4& value)
{
    switch (property) {
    case Property::Position: transform.SetLocalPosition(value); break;
    case Property::Rotation: transform.SetLocalRotation(KeyRotation(value)); break;
    case Property::Scale: transform.SetLocalScale(value); break;
    }
}

} // namespace

void Pose::BeginFade(float seconds)
{
    m_fadeSeconds = seconds;
    m_fadeElapsed = 0;
    // Starting from the value last shown, even one in the middle of another fade, avoids a jump.
    for (auto& [path, channels] : m_channels)
        for (auto& [property, channel] : channels)
            channel.fadeStart = channel.shown;
}

void Pose::Sample(Object& root, const AnimationClip& clip, float time)
{
    for (const ModelTrack& track : clip.tracks) {
        Channel& channel = m_channels[track.path][track.property];
        // Objects are looked up when first needed; a path that is not found is tried again at the
        // next sample.
        if (!channel.target) {
            const Handle<Object> object = track.path.empty() ? Handle<Object>(&root) : root.Find(track.path);
            if (!object)
                continue;
            channel.target = &object->GetTransform();
            // The pose found at binding is the one the channel returns to.
            channel.rest = channel.shown = channel.fadeStart = Read(*channel.target, track.property);
        }
        channel.wanted = SampleTrack(track, time);
    }
}

void Pose::Apply(float seconds)
{
    m_fadeElapsed += seconds;
    // A fade of 0 seconds is never active, which also avoids dividing by zero.
    const bool fading = m_fadeElapsed < m_fadeSeconds;
    for (auto& [path, channels] : m_channels) {
        for (auto& [property, channel] : channels) {
            const Vec4 value = fading ? BlendTrack(property, channel.fadeStart, channel.wanted,
                                                   m_fadeElapsed / m_fadeSeconds)
                                      : channel.wanted;
            // An unchanged value is not written, so a still channel does not overwrite what other
            // code sets.
            if (channel.target && value != channel.shown)
                Write(*channel.target, property, value);
            channel.shown = value;
            // Unless a clip samples the channel again, the next Apply leads it back to rest.
            channel.wanted = channel.rest;
        }
    }
}

} // namespace engine
