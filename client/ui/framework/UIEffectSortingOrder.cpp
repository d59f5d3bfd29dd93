/*
 * Finds the panel above the widget, then compares that panel's sorting order in every late frame
 * with the one last applied. Nothing is sorted before StartUpSort has found a panel.
 */
#include "client/ui/framework/UIEffectSortingOrder.h"

#include "client/ui/framework/UIBase.h"
#include "engine/render/Renderer.h"
#include "engine/scene/TypeRegistry.h"

namespace client {

void UIEffectSortingOrder::Describe(TypeBuilder<UIEffectSortingOrder>& type)
{
    type.Field("Immediately", &UIEffectSortingOrder::m_immediately);
}

void UIEffectSortingOrder::StartUpSort(SortTypeEnum sortType)
{
    m_rootui = Owner().GetComponentInParents<UIBase>();
    m_sortType = sortType;
}

void UIEffectSortingOrder::OnFirstFrame()
{
    if (m_immediately)
        StartUpSort(SortTypeEnum::FRONT);
}

void UIEffectSortingOrder::OnLateFrame()
{
    if (!m_rootui)
        return;
    // In a panel of order 100, FRONT gives 101 and BACK gives 99.
    const int order = m_rootui->SortingOrder() + (m_sortType == SortTypeEnum::FRONT ? 1 : -1);
    // The renderers are searched for only when the order differs from the last one.
    if (std::exchange(m_currOrder, order) != order)
        for (const Handle<Renderer>& renderer : Owner().GetComponentsInChildren<Renderer>())
            renderer->SetSortingOrder(order);
}

} // namespace client
