/*
 * Runs a request's work at most once, emptying m_work first so that a nested Finish does nothing.
 */
#include "engine/assets/LoadRequest.h"

#include "engine/base/Log.h"

namespace engine {

void LoadRequest::Finish()
{
    if (const std::function<void()> work = std::exchange(m_work, nullptr))
        Guarded("load", work);
}

} // namespace engine
