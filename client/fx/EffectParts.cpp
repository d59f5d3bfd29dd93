#include "client/fx/EffectParts.h"

#include "engine/render/ParticleEmitter.h"
#include "engine/scene/TypeRegistry.h"

namespace client {

void EffectFadeOut::Describe(TypeBuilder<EffectFadeOut>& type)
{
    type.Field("particleSystems", &EffectFadeOut::m_particleSystems);
}

void EffectFadeOut::BeginFadeOut()
{
    for (const Handle<ParticleEmitter>& emitter : m_particleSystems)
        if (emitter)
            emitter->StopEmitting();
}

void EffectQualitySwitcher::Describe(TypeBuilder<EffectQualitySwitcher>& type)
{
    type.Field("optionals", &EffectQualitySwitcher::m_optionals);
}

void EffectQualitySwitcher::SetQuality(EffectRuntimeQuality quality)
{
    if (std::exchange(m_quality, quality) == quality)
        return;
    for (const Handle<Object>& optional : m_optionals)
        if (optional)
            optional->SetActive(quality == EffectRuntimeQuality::High);
}

} // namespace client
