/*
 * Drives a component through its hooks by comparing its flags with its owner's state. Changes to
 * either lead to Refresh, which runs the hooks that are due; Finish makes one last pass and then
 * calls OnDestroyed. Flags change before the hooks run, so a hook may call back in without
 * repeating a step.
 */
#include "engine/scene/Component.h"

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

void Component::Describe(TypeBuilder<Component>& type)
{
    type.Field("enabled", &Component::m_enabled);
}

Transform& Component::GetTransform() const
{
    return m_owner->GetTransform();
}

void Component::SetEnabled(bool enabled)
{
    m_enabled = enabled;
    // Before creation m_owner may still be null; the first Refresh on an active owner reads the
    // flag anyway.
    if (m_created)
        Refresh();
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    if (m_removed || !m_owner->IsActiveInHierarchy())
        return {};
    // Set before the start, because the first step runs at once and may deactivate the owner,
    // which must then find routines to stop.
    m_hasRoutines = true;
    return Scene::Get().StartRoutine(*this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& routine)
{
    if (routine)
        routine->Stop();
}

void Component::StopAllRoutines()
{
    if (std::exchange(m_hasRoutines, false))
        Scene::Get().StopRoutines(*this);
}

void Component::Refresh()
{
    // Any hook may change the answer.
    const auto active = [this] { return !m_removed && m_owner->IsActiveInHierarchy(); };

    if (active() && !std::exchange(m_created, true))
        CallHook(&Component::OnCreated);
    if (!active())
        StopAllRoutines();
    if (m_running != (m_enabled && active())) {
        // Flipped first, so when OnEnabled calls SetEnabled(false), the nested Refresh sees a
        // running component and calls OnDisabled.
        m_running = !m_running;
        CallHook(m_running ? &Component::OnEnabled : &Component::OnDisabled);
    }
}

void Component::Finish()
{
    if (std::exchange(m_finished, true))
        return;
    // Makes the component inactive for good, so Refresh stops its routines and disables it ahead
    // of OnDestroyed.
    m_removed = true;
    Refresh();
    if (m_created)
        CallHook(&Component::OnDestroyed);
}

void Component::CallHook(void (Component::*hook)())
{
    try {
        (this->*hook)();
    } catch (const std::exception& error) {
        Log::Error("{}: {}", m_owner->Path(), error.what());
    }
}

} // namespace engine
