/*
 * Runs the life of a panel, from its first setup through any refresh to its destruction.
 * Initialization and Refresh both pass through UIStart, which calls OnStart and then registers the
 * panel. Unsubscribe undoes that before a refresh and at the end. Buttons bound through SetButton
 * are remembered, so that their handlers can be cleared together.
 */
#include "client/ui/framework/UIBase.h"

#include "client/ui/framework/DimLayer.h"
#include "client/ui/framework/PanelManager.h"
#include "client/ui/framework/TriggerListener.h"
#include "client/world/SceneManager.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <utility>

namespace client {

void UIBase::Describe(TypeBuilder<UIBase>& type)
{
    type.Field("uiName", &UIBase::m_uiName)
        .Field("sortingOrder", &UIBase::m_sortingOrder)
        .Field("uiLayer", &UIBase::m_uiLayer);
}

void UIBase::Initialization(Pooled<CustomParam> args, PanelCompleteHandler handler)
{
    m_uiName = Owner().Name();
    ReadManifest();
    Init();
    SetData(std::move(args));
    UIStart();
    m_handler = std::move(handler);
}

void UIBase::Refresh(Pooled<CustomParam> args, PanelCompleteHandler handler)
{
    SetData(std::move(args));
    m_handler = std::move(handler);
    // UIStart registers again, so what the last start registered has to go first.
    Unsubscribe();
    UIStart();
}

void UIBase::UIStart()
{
    OnStart();
    // OnStart may destroy the panel. Unsubscribe has then already run, and registering now would
    // leave hooks that nothing takes off.
    if (m_uiDestroyed)
        return;
    Register();
    m_handler(*this);
}

void UIBase::UIDestroy()
{
    // The flag is set before the teardown, so a second call, even one made from within it, returns
    // at once.
    if (std::exchange(m_uiDestroyed, true))
        return;
    Unsubscribe();
    Destroy();
    m_data.reset();
    m_handler = {};
}

void UIBase::Unsubscribe()
{
    UnRegister();
    StopListening();
}

void UIBase::OnEnabled()
{
    WidgetHost::OnEnabled();
    DimLayer::RaiseAll();
}

void UIBase::OnDisabled()
{
    WidgetHost::OnDisabled();
    DimLayer::RaiseAll();
}

void UIBase::CloseSelf()
{
    PanelManager::ClosePanel(m_uiName);
}

void UIBase::SetSortingOrder(int order)
{
    m_sortingOrder = order;
    GetComponent<Canvas>()->SetSortingOrder(order);
}

void UIBase::SetButton(Target button, EventTriggerType kind, ButtonHandler handler, Param triggerArg)
{
    const Handle<TriggerListener> listener = button.Get<TriggerListener>();
    if (!listener)
        return;
    listener->AddHandler(kind, std::move(handler), std::move(triggerArg));
    // Kept once for each button, however many handlers it gets.
    if (std::ranges::count(m_eventTriggerListeners, listener) == 0)
        m_eventTriggerListeners.push_back(listener);
}

void UIBase::SetTabButton(Target button, const Delegate<void(bool)>& onChange, const Param& triggerArg)
{
    // The callback is captured by copy, since the handlers outlive this call.
    SetButton(
        button, EventTriggerType::Select, [onChange] { onChange(true); }, triggerArg);
    SetButton(
        button, EventTriggerType::Deselect, [onChange] { onChange(false); }, triggerArg);
}

void UIBase::ClearAllEventTriggerListener()
{
    for (const Handle<TriggerListener>& listener : m_eventTriggerListeners)
        if (listener)
            listener->RemoveAllEventListener();
}

void UIBase::OpenBlurry()
{
    SceneManager::SetEffectValue(1);
}

void UIBase::CloseBlurry()
{
    SceneManager::SetEffectValue(0);
}

} // namespace client
