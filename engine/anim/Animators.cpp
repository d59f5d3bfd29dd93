#include "engine/anim/Animators.h"

#include "engine/anim/Animator.h"

namespace engine {

void Animators::Add(Animator& animator)
{
    m_running.emplace_back(&animator);
}

void Animators::Remove(Animator& animator)
{
    std::erase(m_running, Handle<Animator>(&animator));
}

void Animators::Advance(float seconds)
{
    // A copy, since an event may start and stop animators.
    for (const Handle<Animator>& animator : std::vector(m_running))
        if (animator && animator->IsRunning())
            animator->Advance(seconds);
}

} // namespace engine
