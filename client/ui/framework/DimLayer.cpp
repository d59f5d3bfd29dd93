#include "client/ui/framework/DimLayer.h"

#include "client/ui/framework/PanelManager.h"
#include "engine/ui/Canvas.h"

#include <algorithm>

namespace client {

void DimLayer::OnEnabled()
{
    m_below = PanelManager::OpenPanels();
    m_shown = ++s_shown;
    s_shownLayers.emplace_back(this);
    RaiseAll();
    s_shownCallbacks();
}

void DimLayer::OnDisabled()
{
    std::erase(s_shownLayers, Handle<DimLayer>(this));
    RaiseAll();
}

void DimLayer::RaiseAll()
{
    std::erase(s_shownLayers, nullptr);
    // A copy, since a hook that a raise runs may show or hide another dialog.
    for (const Handle<DimLayer>& layer : std::vector(s_shownLayers))
        if (layer)
            layer->Raise();
}

void DimLayer::Raise()
{
    const Handle<UIBase> panel = Owner().GetComponentInParents<UIBase>();
    if (!panel)
        return;
    // The order the dialog would be drawn at: that of the nearest canvas above it that sorts apart.
    int order = panel->SortingOrder();
    for (const Object* above = Owner().Parent(); above; above = above->Parent())
        if (const Handle<Canvas> canvas = above->GetComponent<Canvas>();
            canvas && canvas->OverridesSorting()) {
            order = canvas->SortingOrder();
            break;
        }
    for (const Handle<UIBase>& other : m_below)
        if (other && other->UiLayer() == panel->UiLayer() && other->Owner().IsActiveInHierarchy())
            order = std::max(order, other->SortingOrder());
    for (const Handle<DimLayer>& other : panel->Owner().GetComponentsInChildren<DimLayer>())
        if (other && other.Get() != this && other->m_shown < m_shown)
            ++order;
    Canvas& canvas = Owner().GetOrAddComponent<Canvas>();
    canvas.SetOverrideSorting(true);
    // Between the panel on top and the next one that opens.
    canvas.SetSortingOrder(order + PanelManager::StepOrder / 2);
    canvas.SetClipped(false);
}

} // namespace client
