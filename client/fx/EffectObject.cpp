#include "client/fx/EffectObject.h"

#include "client/fx/AudioManager.h"
#include "client/fx/EffectManager.h"
#include "client/fx/InstantiateLoaded.h"
#include "client/world/EntityManager.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/render/ParticleEmitter.h"

namespace client {

EffectObject::EffectObject(const EffectCfg& config, Object& parent, int audioid)
    : m_config(config), m_gameObject(&Object::Create(std::to_string(config.ID), &parent)),
      m_asyncLoadOp(EffectManager::LoadTemplate(config)), m_customAudioid(audioid)
{
    m_gameObject->SetLayer(Layers::Index("Effect"));
    m_gameObject->SetActive(false);
}

EffectObject::~EffectObject()
{
    Reset();
    if (m_asyncLoadOp)
        m_asyncLoadOp->Unload();
    if (m_gameObject)
        m_gameObject->Destroy();
}

void EffectObject::Start(const EffectTarget& target, EffectLoadCallback onLoad, EffectRuntimeQuality quality)
{
    m_target = target;
    m_onLoadCallback = std::move(onLoad);
    m_applyOnRenderersCallback = nullptr;
    m_runtimeQuality = quality;
    if (m_qualitySwitcher)
        m_qualitySwitcher->SetQuality(quality);
    Reset();
    Place(true, m_config.InitFollowRotation, m_config.FollowScale);
}

void EffectObject::Reset()
{
    Enter(EffectStates::Initial);
    SetShown(false);
    StopAudio();
}

void EffectObject::Stop()
{
    if (m_state == EffectStates::Playing)
        EndPlaying();
    else if (m_state != EffectStates::FadeOut)
        StopImmediate();
    for (const Handle<EffectObject>& companion : m_companionEffects)
        if (companion)
            companion->Stop();
}

void EffectObject::StopImmediate()
{
    Enter(EffectStates::Expired);
    SetShown(false);
    StopAudio();
    for (const Handle<EffectObject>& companion : std::exchange(m_companionEffects, {}))
        if (companion)
            companion->StopImmediate();
}

void EffectObject::ApplyOnRenderers(Delegate<bool(Renderer&)> callback)
{
    if (IsLoaded()) {
        for (const Handle<Renderer>& renderer : m_modelGo->GetComponentsInChildren<Renderer>())
            if (!callback(*renderer))
                break;
    } else if (!m_applyOnRenderersCallback) {
        m_applyOnRenderersCallback = std::move(callback);
    }
}

void EffectObject::PlayEffectOnSameTarget(int effID)
{
    constexpr auto High = EffectRuntimeQuality::High;
    const Handle<EffectObject> effect =
        m_target.root ? EffectManager::Play(effID, m_sender, *m_target.root, 0, High)
                      : EffectManager::Play(effID, m_sender, m_target.position, m_target.rotation, High);
    if (effect && effect->IsLoop())
        m_companionEffects.push_back(effect);
}

Handle<AudioObject> EffectObject::PlayAudio(int id) const
{
    return m_target.root ? AudioManager::PlayAudio(id, *m_target.root)
                         : AudioManager::PlayAudio(id, m_target.position);
}

void EffectObject::Update()
{
    if (Expired())
        return;
    if (!IsLoaded())
        return TakeModel();

    Guarded("effect callback", [this] {
        std::exchange(m_onLoadCallback, nullptr)(*this);
        if (m_applyOnRenderersCallback)
            ApplyOnRenderers(std::exchange(m_applyOnRenderersCallback, nullptr));
    });
    UpdateState();
    if (m_target.hasTransform && !m_target.root)
        Stop();
}

void EffectObject::TakeModel()
{
    if (!m_asyncLoadOp->IsDone())
        return;
    m_modelGo = InstantiateLoaded(*m_asyncLoadOp, nullptr);
    if (!m_modelGo) {
        std::exchange(m_asyncLoadOp, nullptr)->Unload();
        return StopImmediate();
    }

    m_modelGo->SetActive(true);
    m_modelGo->SetParent(m_gameObject.Get(), Keep::World);
    m_modelGo->GetTransform().SetLocalPosition(Vec3(0));
    m_fadeout = m_modelGo->GetComponent<EffectFadeOut>();
    m_qualitySwitcher = m_modelGo->GetComponent<EffectQualitySwitcher>();
    m_particleSystems = m_modelGo->GetComponentsInChildren<ParticleEmitter>(Inactive::Include);
    if (m_qualitySwitcher)
        m_qualitySwitcher->SetQuality(m_runtimeQuality);
}

void EffectObject::UpdateState()
{
    // Nothing reads the time of an effect that plays for ever.
    if (m_state != EffectStates::Playing || !IsLoop())
        m_stateElapsed += Saturate<int>(Time::Delta() * 1000);

    switch (m_state) {
    case EffectStates::Initial: return m_config.Delay > 0 ? Enter(EffectStates::Delay) : BeginPlaying();
    case EffectStates::Delay:
        if (m_stateElapsed > m_config.Delay)
            BeginPlaying();
        return;
    case EffectStates::Playing:
        if (!IsLoop() && m_stateElapsed > m_config.Lifetime)
            EndPlaying();
        return;
    case EffectStates::FadeOut:
        if (m_stateElapsed > m_config.FadeOutTime)
            StopImmediate();
        return;
    case EffectStates::Expired: return;
    }
}

void EffectObject::Enter(EffectStates state)
{
    m_state = state;
    m_stateElapsed = 0;
}

void EffectObject::BeginPlaying()
{
    Enter(EffectStates::Playing);
    SetShown(true);
    const int custom = std::exchange(m_customAudioid, 0);
    if (const int id = m_config.Audio != 0 ? m_config.Audio : custom; id != 0)
        m_audioObject = PlayAudio(id);
}

void EffectObject::EndPlaying()
{
    if (m_config.FadeOutTime > 0)
        Enter(EffectStates::FadeOut);
    else
        StopImmediate();
    StopAudio();
    if (m_fadeout)
        m_fadeout->BeginFadeOut();
}

// A sound that does not loop runs to its end.
void EffectObject::StopAudio()
{
    if (const Handle<AudioObject> audio = std::exchange(m_audioObject, nullptr); audio && audio->IsLoop())
        audio->Stop();
}

void EffectObject::LateUpdate()
{
    if (Expired())
        return;
    Place(m_config.FollowPosition, m_config.FollowRotation, m_config.FollowScale);
    if (m_state != EffectStates::Playing && m_state != EffectStates::FadeOut)
        return;
    // Hidden with its target, which the entity registry hides by moving it to a layer of its own.
    const Object* target = m_target.root ? &m_target.root->Owner() : nullptr;
    SetShown(!target || (target->IsActiveInHierarchy() && target->Layer() != EntityManager::HideLayer()));
}

void EffectObject::SetShown(bool shown)
{
    if (m_gameObject && m_gameObject->IsActiveSelf() != shown) {
        m_gameObject->SetActive(shown);
        // Activation starts the emitters afresh, which a fade-out had stopped.
        if (shown && m_state == EffectStates::FadeOut && m_fadeout)
            m_fadeout->BeginFadeOut();
    }
    if (m_config.Priority == EffectPriority::Important || m_particleSystems.empty())
        return;
    if (shown)
        EffectManager::Self().RegisterParticles(m_particleSystems);
    else
        EffectManager::Self().UnregisterParticles(m_particleSystems);
}

void EffectObject::Place(bool position, bool rotation, bool scale)
{
    if (!m_gameObject)
        return Log::Error("EffectObject::UpdatePosition() error config id: {0}", m_config.ID);
    Transform& holder = m_gameObject->GetTransform();
    const Transform* bound = m_target.root.Get();
    // Once its target is gone, an effect fades out where it is.
    if (position && (bound || !m_target.hasTransform))
        holder.SetPosition(bound ? bound->TransformPoint(m_config.LocalPositionVec3) : m_target.position);
    if (rotation)
        holder.SetRotation((bound ? bound->Rotation() : m_target.rotation) *
                           FromEuler(m_config.LocalRotationVec3));
    if (scale)
        holder.SetLocalScale(m_config.LocalScaleVec3 * (bound ? bound->Scale() : Vec3(1)));
}

} // namespace client
