#pragma once

#include "engine/base/Handle.h"
#include "engine/base/Service.h"

#include <vector>

namespace engine {

class Animator;

// The running animators, which advance together between the physics steps and the late updates.
class Animators : public Service<Animators> {
public:
    void Add(Animator& animator);
    void Remove(Animator& animator);

    void Advance(float seconds);

private:
    std::vector<Handle<Animator>> m_running;
};

} // namespace engine
