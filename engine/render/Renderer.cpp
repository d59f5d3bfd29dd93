/*
 * Keeps the material list free of nulls and queues the renderer for views that see it. Lists pass
 * through SetMaterials, which fills the gaps, while m_copies remembers which entries were copied
 * for this renderer, so that OwnMaterials does not copy them again.
 */
#include "engine/render/Renderer.h"

#include "engine/render/DrawQueue.h"
#include "engine/render/Material.h"
#include "engine/scene/TypeRegistry.h"

#include <algorithm>

namespace engine {

void Renderer::Describe(TypeBuilder<Renderer>& type)
{
    type.Field("materials", &Renderer::m_materials).Field("sortingOrder", &Renderer::m_sortingOrder);
}

void Renderer::OnCreated()
{
    // Fills the gaps in a list that was set without SetMaterials.
    SetMaterials(m_materials);
}

void Renderer::SetMaterials(MaterialList materials)
{
    // A plain one takes the place of a missing one, so that the others keep their parts.
    for (std::shared_ptr<Material>& material : materials)
        if (!material)
            material = std::make_shared<Material>("Scene/Lit");
    m_materials = std::move(materials);
    // Forgets copies that have left the list.
    std::erase_if(m_copies, [&](const auto& copy) { return !std::ranges::count(m_materials, copy); });
}

const MaterialList& Renderer::OwnMaterials()
{
    SetMaterials(m_materials);
    // A shared material that is listed twice gets two copies, as each one replaces a single entry.
    for (std::shared_ptr<Material>& material : m_materials)
        if (!std::ranges::count(m_copies, material))
            material = m_copies.emplace_back(std::make_shared<Material>(*material));
    return m_materials;
}

std::shared_ptr<Material> Renderer::OwnMaterial()
{
    return m_materials.empty() ? nullptr : OwnMaterials().front();
}

void Renderer::Enqueue(DrawQueue& queue)
{
    const View& view = queue.GetView();
    // The layer is tested first, so that hidden objects need no bounds.
    if (!view.layers.Has(Owner().Layer()))
        return;
    if (const Bounds bounds = DrawnBounds(); view.Sees(bounds))
        EnqueueVisible(queue, view.DepthOf(bounds.Center()));
}

} // namespace engine
