/*
 * Keeps the world's list of drawables in step with each one's shown flag.
 */
#include "engine/render/Drawable.h"

#include "engine/render/RenderWorld.h"

#include <utility>

namespace engine {

void Drawable::SetShown(bool shown)
{
    // Repeated calls change nothing, so none is listed twice; a drawable that outlives the world
    // just drops its flag.
    if (std::exchange(m_shown, shown) == shown || !RenderWorld::Exists())
        return;
    if (shown)
        RenderWorld::Get().drawables.push_back(this);
    else
        std::erase(RenderWorld::Get().drawables, this);
}

} // namespace engine
