#pragma once

#include "engine/base/Service.h"
#include "engine/render/Graphics.h"
#include "engine/render/View.h"

#include <vector>

namespace engine {

class Drawable;
class Light;
class Sky;

// The running components that make up the picture, each list in the order in which they joined.
class RenderWorld : public Service<RenderWorld> {
public:
    Lighting LightingFor(const Camera& camera) const;

    std::vector<Camera*> cameras;
    std::vector<Light*> lights;
    std::vector<Sky*> skies;
    std::vector<Drawable*> drawables;
    Graphics::GroundProbe groundProbe;
};

} // namespace engine
