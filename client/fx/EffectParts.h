#pragma once

#include "client/core/Client.h"
#include "engine/scene/Object.h"

namespace engine {
class ParticleEmitter;
}

// The components that the root of an effect's template may carry.
namespace client {

enum class EffectRuntimeQuality { Low, High };

class EffectFadeOut final : public Component {
public:
    static void Describe(TypeBuilder<EffectFadeOut>& type);

    // The listed emitters stop, and their live particles run out.
    void BeginFadeOut();
    void EnableFadeOut() {}

private:
    std::vector<Handle<ParticleEmitter>> m_particleSystems;
};

// Leaves the listed objects out at low quality.
class EffectQualitySwitcher final : public Component {
public:
    static void Describe(TypeBuilder<EffectQualitySwitcher>& type);

    void SetQuality(EffectRuntimeQuality quality);

private:
    std::vector<Handle<Object>> m_optionals;
    EffectRuntimeQuality m_quality = EffectRuntimeQuality::High;
};

} // namespace client
