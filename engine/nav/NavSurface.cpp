/*
 * Gives out the mesh of the surface enabled last, and null once that one stops running, even if an
 * earlier one still runs.
 */
#include "engine/nav/NavSurface.h"

#include "engine/scene/TypeRegistry.h"

namespace engine {
namespace {

Handle<NavSurface> newest;

} // namespace

void NavSurface::Describe(TypeBuilder<NavSurface>& type)
{
    type.Field("mesh", &NavSurface::m_mesh);
}

std::shared_ptr<const NavMesh> NavSurface::Current()
{
    return newest && newest->IsRunning() ? newest->m_mesh : nullptr;
}

void NavSurface::OnEnabled()
{
    newest = this;
}

} // namespace engine
