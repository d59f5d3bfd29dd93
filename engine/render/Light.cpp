/*
 * Lists a sun in the shared world just while it is enabled, in order of enabling, and names its
 * fields for the type registry.
 */
#include "engine/render/Light.h"

#include "engine/render/RenderWorld.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

void Light::Describe(TypeBuilder<Light>& type)
{
    type.Field("color", &Light::m_color)
        .Field("strength", &Light::m_strength)
        .Field("local", &Light::m_local);
}

void Light::OnEnabled()
{
    RenderWorld::Get().lights.push_back(this);
}

void Light::OnDisabled()
{
    std::erase(RenderWorld::Get().lights, this);
}

} // namespace engine
