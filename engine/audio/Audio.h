#pragma once

#include "engine/audio/SoundClip.h"
#include "engine/base/Math.h"
#include "engine/base/Service.h"
#include "engine/scene/Component.h"

namespace engine {

class AssetLibrary;
class TypeRegistry;

// One clip on the sound device, for as long as this lives.
class Voice {
public:
    Voice(const SoundClip& clip, bool loop);
    Voice(const Voice&) = delete;
    ~Voice();

    // The first call starts it. The direction is as the listener sees it; zero is all around.
    void Sound(float gain, const Vec3& direction);

private:
    unsigned m_buffer = 0;
    unsigned m_source = 0;
    bool m_started = false;
};

// The sound device, if one has been opened.
class Audio : public Service<Audio> {
public:
    static constexpr int LoopbackRate = 44'100;

    Audio();
    ~Audio();

    // A machine without one gets a warning, and silence.
    void OpenDevice();
    // Mixes only when Capture asks.
    void OpenLoopback();
    // The next stretch of the loopback's output: left and right by turns.
    std::vector<float> Capture(double seconds);

    // Null without a device.
    std::unique_ptr<Voice> MakeVoice(const SoundClip& clip, bool loop);

    void SetListener(Component& listener) { m_listener = &listener; }
    const Transform* Ears() const;

private:
    struct Output;

    std::unique_ptr<Output> m_output;
    Handle<Component> m_listener;
};

void RegisterAudioTypes(TypeRegistry& types);
void RegisterAudioDecoders(AssetLibrary& assets);

} // namespace engine
