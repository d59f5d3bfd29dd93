/*
 * Works out the lighting for one camera from the lights and skies that have joined.
 */
#include "engine/render/RenderWorld.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Sky.h"

#include <algorithm>

namespace engine {

Lighting RenderWorld::LightingFor(const Camera& camera) const
{
    // Takes the first local light whose parent object contains the camera. A local light without a
    // parent is never chosen.
    auto sun = std::ranges::find_if(lights, [&](const Light* light) {
        const Object* rig = light->Owner().Parent();
        return light->IsLocal() && rig && camera.Owner().IsWithin(*rig);
    });

    Lighting lighting;
    // Only when there is none do the first light that is not local and the latest sky count.
    if (sun == lights.end()) {
        sun = std::ranges::find(lights, false, &Light::IsLocal);
        if (!skies.empty())
            skies.back()->Illuminate(lighting);
    }
    if (sun != lights.end()) {
        lighting.towardsSun = -(*sun)->GetTransform().Forward();
        lighting.sun = Color::FromVec4((*sun)->GetColor().ToVec4() * (*sun)->Strength());
    }
    return lighting;
}

} // namespace engine
