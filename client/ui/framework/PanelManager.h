#pragma once

#include "client/core/CustomParam.h"
#include "client/core/ManagerTemplate.h"
#include "client/ui/framework/UIBase.h"
#include "client/ui/framework/WidgetMap.h"

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Camera;
class Canvas;
} // namespace engine

namespace client {

// Owns every panel, by name. A panel is open (shown or hidden), or closed and kept in a small cache.
// Leaving a scene destroys them all.
class PanelManager final : public ManagerTemplate<PanelManager> {
public:
    static constexpr std::size_t MAX_RESIDENT_COUNT = 6;
    static constexpr int StepOrder = 10;

    // Refreshes the panel if it is open, revives it if it is cached, and else loads it. The panel takes the
    // arguments. Unbound when its asset is missing.
    static Handle<UIBase> OpenPanel(std::string_view uiName, UILAYER uilayer = UILAYER::NORMAL,
                                    Pooled<CustomParam> args = {});

    // The same, with a list of these values.
    template <class First, class... Rest>
        requires(!std::is_same_v<First, Pooled<CustomParam>>)
    static Handle<UIBase> OpenPanel(std::string_view uiName, UILAYER uilayer, const First& first,
                                    const Rest&... rest)
    {
        return OpenPanel(uiName, uilayer, CustomParam::Of(first, rest...));
    }

    static Handle<UIBase> OpenPanel(std::string_view uiName, UILAYER uilayer,
                                    const std::vector<std::string>& arg);

    template <std::derived_from<UIBase> T>
    static Handle<T> OpenPanel(std::string_view uiName, UILAYER uilayer = UILAYER::NORMAL)
    {
        return CheckName(uiName) ? OpenPanel(uiName, uilayer).template As<T>() : nullptr;
    }

    // Shows the panel, opening it if need be, or hides it.
    static void TurnPanel(std::string_view uiName, bool on);
    static void TurnPanel(std::string_view uiName, bool on, Pooled<CustomParam> args);

    // Finds hidden panels, but not cached ones.
    static Handle<UIBase> GetPanel(std::string_view uiName);

    template <std::derived_from<UIBase> T>
    static Handle<T> GetPanel(std::string_view uiName)
    {
        return GetPanel(uiName).template As<T>();
    }

    static bool IsOpen(std::string_view uiName) { return static_cast<bool>(GetPanel(uiName)); }
    static Handle<Transform> GetPanelTransform(std::string_view uiName);
    // In the order they were opened.
    static std::vector<Handle<UIBase>> OpenPanels();

    // False when the panel is not open.
    static bool ShowPanel(std::string_view uiName);
    static bool HidePanel(std::string_view uiName);
    static void ShowAllPanel();
    static void HideAllPanel();
    static void HideOtherPanel(std::string_view uiName);
    // The lobby's panels of the normal band.
    static void ShowCenterPanel();
    static void HideCenterPanel();

    // A panel is never both open and cached, so it leaves the open list whatever isRemove says.
    static void ClosePanel(std::string_view uiName, bool isRemove = true);
    // These two raise no event.
    static void CloseAllPanel();
    static void CloseOtherPanel(std::string_view uiName);
    static void DestroyPanel(std::string_view uiName);

    static Handle<Camera> UiCamera();
    static Handle<Canvas> UiCanvas();
    static Handle<Transform> Parent() { return Self().m_parent; }
    static int ChildCount() { return Parent() ? Parent()->Owner().ChildCount() : 0; }
    // Panel sounds are played on this.
    static Transform& PanelMgrTransform() { return Self().GetTransform(); }

    static bool CheckPanelAsset(std::string_view uiName);
    static bool IsIphoneX();

    // Binds the manifest below the parent. Each class's widget map is parsed once per scene.
    static void ReadManifest(Manifest& manifest, std::string_view data, const Object& parent);

private:
    void InitManager() override;
    void OnDestroyInstance() override { Clear(); }
    void OnExitScene();
    void OnEnterScene();

    static bool CheckName(std::string_view uiName);
    Handle<UIBase> Revive(std::string_view uiName);
    Handle<UIBase> Load(const std::string& uiName);
    UIBase& SetPanel(Object& object, const std::string& uiName);
    void RefreshSortingOrders();
    void Retire(Handle<UIBase> panel);
    void DestroyUI(Handle<UIBase> panel);
    void Clear();

    std::vector<Handle<UIBase>> m_panels;
    // Newest first.
    std::deque<Handle<UIBase>> m_residentPanels;
    std::map<const TypeInfo*, std::vector<ComponentInfo>> m_componentInfos;
    Handle<Transform> m_parent;
    Handle<Object> m_cameraObject;
};

} // namespace client
