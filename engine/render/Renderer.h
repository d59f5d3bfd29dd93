#pragma once

#include "engine/render/Drawable.h"
#include "engine/scene/Object.h"

#include <vector>

namespace engine {

class Material;

using MaterialList = std::vector<std::shared_ptr<Material>>;

// Shows its object to the cameras that see the object's layer.
class Renderer : public Component, public Drawable {
public:
    static void Describe(TypeBuilder<Renderer>& type);

    // These may be shared with other renderers. None is null.
    const MaterialList& Materials() const { return m_materials; }
    void SetMaterials(MaterialList materials);
    void SetMaterial(std::shared_ptr<Material> material) { SetMaterials({std::move(material)}); }
    // First replaces the shared ones by copies, so that a change shows on this renderer alone.
    const MaterialList& OwnMaterials();
    // The first of them; null when there is none.
    std::shared_ptr<Material> OwnMaterial();

    int SortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }

    // Up to date also when nothing is drawn.
    virtual Bounds WorldBounds() const = 0;

    void Enqueue(DrawQueue& queue) final;

protected:
    // The update order of what follows an object that others move in their late update.
    static constexpr int AfterMovement = 1000;

    void OnCreated() override;
    void OnEnabled() override { SetShown(true); }
    void OnDisabled() override { SetShown(false); }

    const Material* FirstMaterial() const
    {
        return m_materials.empty() ? nullptr : m_materials.front().get();
    }
    // What a camera must see some of for the renderer to be drawn.
    virtual Bounds DrawnBounds() { return WorldBounds(); }
    virtual void EnqueueVisible(DrawQueue& queue, float depth) = 0;

private:
    MaterialList m_materials;
    MaterialList m_copies;
    int m_sortingOrder = 0;
};

} // namespace engine
