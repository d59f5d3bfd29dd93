#pragma once

#include "client/core/CustomParam.h"
#include "client/net/Subscriber.h"
#include "client/ui/framework/EventTriggerType.h"
#include "client/ui/framework/UILAYER.h"
#include "client/ui/framework/WidgetHost.h"

#include <string>
#include <vector>

namespace client {

class TriggerListener;
class UIBase;

using PanelCompleteHandler = Delegate<void(UIBase&)>;

// The base of every screen. PanelManager opens, closes and destroys it; the panel reacts in its hooks.
class UIBase : public WidgetHost, public Subscriber {
public:
    static void Describe(TypeBuilder<UIBase>& type);

    const std::string& UiName() const { return m_uiName; }
    UILAYER UiLayer() const { return m_uiLayer; }
    int SortingOrder() const { return m_sortingOrder; }

    // The arguments of the last open or refresh; null when there were none. Do not keep the pointer.
    CustomParam* Data() const { return m_data.get(); }
    void SetData(Pooled<CustomParam> data) { m_data = std::move(data); }

    // The life cycle, which PanelManager drives.
    void Initialization(Pooled<CustomParam> args, PanelCompleteHandler handler = {});
    void Refresh(Pooled<CustomParam> args, PanelCompleteHandler handler = {});
    void UIClose() { OnClose(); }
    void UIDestroy();

    // The handler stays on the button until ClearAllEventTriggerListener; binding it twice binds it once.
    void SetButton(Target button, EventTriggerType kind, ButtonHandler handler, Param triggerArg = {});
    void SetTabButton(Target button, const Delegate<void(bool)>& onChange, const Param& triggerArg = {});
    void ClearAllEventTriggerListener();

    static void OpenBlurry();
    static void CloseBlurry();

protected:
    // Once, at the first open, before Data is there.
    virtual void Init() {}
    // At every open and refresh.
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    // After every OnStart. A closed panel stays subscribed while it is in the cache.
    virtual void Register() {}
    // Before the OnStart of a refresh, and at destruction. What Listen added is removed without it.
    virtual void UnRegister() {}
    virtual void OnClose() {}
    virtual void Destroy() {}

    // Closes this panel into the cache.
    void CloseSelf();

private:
    friend class PanelManager;

    void OnFrame() final { OnUpdate(); }
    void OnLateFrame() final { OnLateUpdate(); }
    // A panel that shows or hides changes what the dialogs on show have to stand above.
    void OnEnabled() override;
    void OnDisabled() override;

    void UIStart();
    void Unsubscribe();
    void SetSortingOrder(int order);

    std::vector<Handle<TriggerListener>> m_eventTriggerListeners;
    Pooled<CustomParam> m_data;
    std::string m_uiName;
    int m_sortingOrder = 0;
    UILAYER m_uiLayer = UILAYER::NORMAL;
    PanelCompleteHandler m_handler;
    bool m_uiDestroyed = false;
};

// A panel with its widgets in m_manifest.
template <class ManifestType>
using Panel = WithManifest<UIBase, ManifestType>;

} // namespace client
