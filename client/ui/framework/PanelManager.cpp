/*
 * Keeps panels in two lists: m_panels holds the open ones in opening order, and m_residentPanels
 * the closed ones that can be reopened without loading. OpenPanel tries the first list, then the
 * second, and then loads the panel's bundle; closing goes through Retire and destruction through
 * DestroyUI. Hooks and event listeners can call back into the manager at nearly every step, so the
 * lists are changed before the hooks of a closing panel run. Sorting orders follow from the list
 * order and are worked out anew when the list changes. InitManager has to find the canvas first,
 * since Load instantiates panels below m_parent.
 */
#include "client/ui/framework/PanelManager.h"

#include "client/assets/AssetLoadManager.h"
#include "client/config/ConfigManager.h"
#include "client/config/InterfaceTables.h"
#include "client/core/GameEventManager.h"
#include "client/core/GameItemUtil.h"
#include "client/ui/framework/DimLayer.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/host/Window.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <array>

namespace client {
namespace {

constexpr std::string_view UISystemResource = "_UISystem";
constexpr std::string_view LoadingPanelName = "LoadingPanel";
// The first sorting order of each band.
constexpr std::array BandOrders{0, 1000, 10000};
constexpr IVec2 IphoneXSize{2436, 1125};
constexpr float IphoneXMargin = 109;

// The name is lowered, so JoinRoomPanel gives ui/joinroompanel.bundle. Loading, unloading and the
// existence check all build the path here and therefore agree on it.
std::string BundleOf(std::string_view uiName)
{
    return fmt::format("ui/{}.bundle", ToLower(uiName));
}

template <class Panels>
Handle<UIBase> FindByName(const Panels& panels, std::string_view uiName)
{
    for (const Handle<UIBase>& panel : panels)
        if (panel && panel->UiName() == uiName)
            return panel;
    return {};
}

// An object that already has the tag is reused, so a second start does not make another one.
// Throws DataError when the built-in template is missing.
Object& FindOrMakeUISystem()
{
    if (const Handle<Object> existing = Scene::FindWithTag("UISystem"))
        return *existing;
    const auto resource = AssetLibrary::BuiltIn<Template>(UISystemResource);
    if (!resource)
        throw DataError(fmt::format("the built-in resource {} is missing", UISystemResource));
    Object& system = resource->Instantiate();
    system.SetName(std::string(UISystemResource));
    return system;
}

// The component of the class named like the panel, else any panel component; added when absent.
UIBase& PanelComponentOf(Object& object, std::string_view uiName)
{
    const TypeRegistry& types = TypeRegistry::Get();
    const TypeInfo* type = types.Find(uiName);
    // A registered class of that name counts only if it can be created and derives from UIBase.
    // The casts below rely on this.
    if (!type || !type->factory || !type->IsA(*types.Find(typeid(UIBase))))
        return object.GetOrAddComponent<UIBase>();
    if (const Handle<Component> carried = object.GetComponent(uiName))
        return *carried.As<UIBase>();
    return static_cast<UIBase&>(object.AddComponent(type->Create<UIBase>()));
}

// Only rows whose MaxDepth is 0 are taken. The action's result is ignored, so panels that are not
// open are passed over.
void ForEachCenterPanel(bool (*action)(std::string_view))
{
    for (const PreloadCenterCfg* row : ConfigManager::Get<PreloadCenterLoader>()->GetAllCfg())
        if (row->MaxDepth == 0)
            action(row->Name);
}

} // namespace

void PanelManager::InitManager()
{
    FindOrMakeUISystem().KeepAcrossScenes();
    m_parent = Target(Scene::FindWithTag("GuiCanvas")).Get<Transform>();
    m_cameraObject = Scene::FindWithTag("GuiCamera");
    GameEventManager::RegisterEvent(GameEventTypes::EnterScene, {this, &PanelManager::OnEnterScene});
    GameEventManager::RegisterEvent(GameEventTypes::ExitScene, {this, &PanelManager::OnExitScene});
}

void PanelManager::OnExitScene()
{
    // Clearing comes first, or the loading panel would be destroyed together with the old scene's
    // panels.
    Clear();
    OpenPanel(LoadingPanelName, UILAYER::HIGH, 1, GameItemUtil::Localize("system_92002118"));
}

void PanelManager::OnEnterScene()
{
    DestroyPanel(LoadingPanelName);
}

// A panel whose hook throws is logged by name, and stays in the lists like any other.
Handle<UIBase> PanelManager::OpenPanel(std::string_view uiName, UILAYER uilayer, Pooled<CustomParam> args)
{
    // A hook may free the text that the caller's name points into.
    const std::string name(uiName);
    // Shared by open and revived panels: the object is made active before Refresh runs, and only
    // Refresh is guarded.
    const auto refresh = [&](UIBase& panel) {
        panel.Owner().SetActive(true);
        panel.m_uiLayer = uilayer;
        Guarded(name, [&] { panel.Refresh(std::move(args)); });
    };

    Handle<UIBase> panel = GetPanel(name);
    // A panel that is already open keeps its place in the list, and no OpenPanelEvent is raised
    // for it.
    if (panel) {
        refresh(*panel);
        return panel;
    }

    // The cache is asked before the asset check, so a cached panel does not need its bundle file.
    if ((panel = Self().Revive(name))) {
        refresh(*panel);
    } else if (!CheckPanelAsset(name)) {
        return {};
    } else if ((panel = Self().Load(name))) {
        Guarded(name, [&] { panel->Initialization(std::move(args)); });
        panel->m_uiLayer = uilayer;
    }
    Self().RefreshSortingOrders();
    GameEventManager::RaiseEvent(GameEventTypes::OpenPanelEvent, name);
    return panel;
}

Handle<UIBase> PanelManager::OpenPanel(std::string_view uiName, UILAYER uilayer,
                                       const std::vector<std::string>& arg)
{
    Pooled<CustomParam> args = CustomParam::Get();
    args->AddList(arg);
    return OpenPanel(uiName, uilayer, std::move(args));
}

bool PanelManager::CheckName(std::string_view uiName)
{
    if (uiName.empty())
        Log::Error("panel name cant is null or empty");
    return !uiName.empty();
}

Handle<UIBase> PanelManager::Revive(std::string_view uiName)
{
    const Handle<UIBase> panel = FindByName(m_residentPanels, uiName);
    if (panel) {
        std::erase(m_residentPanels, panel);
        // Going to the back makes the revived panel the newest, which puts it on top of its band.
        m_panels.push_back(panel);
    }
    return panel;
}

Handle<UIBase> PanelManager::Load(const std::string& uiName)
{
    Handle<UIBase> panel;
    if (const auto asset = AssetLoadManager::LoadAsset<Template>(BundleOf(uiName), uiName))
        Guarded(uiName, [&] { panel = &SetPanel(asset->Instantiate(&m_parent->Owner()), uiName); });
    // Reached with no panel when the asset did not load or its setup threw; the bundle is then
    // unloaded again. After a success it stays until DestroyUI.
    if (!panel)
        AssetLoadManager::UnLoadAssetBundle(BundleOf(uiName));
    return panel;
}

UIBase& PanelManager::SetPanel(Object& object, const std::string& uiName)
{
    object.SetName(uiName);
    object.SetLayer(Layers::Index("UI"));
    object.SetActive(true);

    // The offsets are zero, except on a window of exactly 2436 by 1125, where they are (109, 0)
    // and (-109, 0) and keep the panel clear of the left and right edges.
    if (const auto rect = object.GetComponent<RectTransform>()) {
        const Vec2 margin(IsIphoneX() ? IphoneXMargin : 0, 0);
        rect->SetOffsets(margin, -margin);
    }
    object.GetTransform().SetLocalScale(Vec3(1));
    // Without the override the canvas would sort with its parent, and the order given by
    // RefreshSortingOrders would have no effect.
    object.GetOrAddComponent<Canvas>().SetOverrideSorting(true);

    UIBase& panel = PanelComponentOf(object, uiName);
    panel.m_uiName = uiName;
    // Listed last, so that a throw in the steps above leaves no half-made panel in m_panels.
    m_panels.emplace_back(&panel);
    return panel;
}

// Numbers the panels of each band upwards in opening order. Two panels of layer 0 and one of layer
// 1 get 0, 10 and 1000. The first band has room for 100 panels, 0 to 990, before it reaches the
// second. A layer beyond the table gets 0.
void PanelManager::RefreshSortingOrders()
{
    std::array next = BandOrders;
    for (const Handle<UIBase>& panel : OpenPanels()) {
        const auto band = static_cast<std::size_t>(panel->UiLayer());
        panel->SetSortingOrder(band < next.size() ? std::exchange(next[band], next[band] + StepOrder) : 0);
    }
    DimLayer::RaiseAll();
}

void PanelManager::TurnPanel(std::string_view uiName, bool on)
{
    // ShowPanel is false only for a panel that is not open, and only then does OpenPanel run. One
    // that is merely hidden is shown without a Refresh.
    if (!on)
        HidePanel(uiName);
    else if (!ShowPanel(uiName))
        OpenPanel(uiName);
}

void PanelManager::TurnPanel(std::string_view uiName, bool on, Pooled<CustomParam> args)
{
    const std::string name(uiName);
    const Handle<UIBase> panel = GetPanel(name);
    if (!on) {
        HidePanel(name);
    } else if (!ShowPanel(name)) {
        // OpenPanel hands the arguments over itself; the branch below is for a panel that was open
        // already.
        OpenPanel(name, UILAYER::NORMAL, std::move(args));
    } else if (panel) {
        // Showing it may already have closed it.
        Guarded(name, [&] { panel->Refresh(std::move(args)); });
    }
}

Handle<UIBase> PanelManager::GetPanel(std::string_view uiName)
{
    return FindByName(Self().m_panels, uiName);
}

Handle<Transform> PanelManager::GetPanelTransform(std::string_view uiName)
{
    return Target(GetPanel(uiName)).Get<Transform>();
}

std::vector<Handle<UIBase>> PanelManager::OpenPanels()
{
    // Unbound handles are dropped first. The result is a copy, so a loop over it is not upset when
    // Retire or a hook changes m_panels.
    std::erase(Self().m_panels, nullptr);
    return Self().m_panels;
}

bool PanelManager::ShowPanel(std::string_view uiName)
{
    const Handle<UIBase> panel = GetPanel(uiName);
    if (!panel)
        return false;
    panel->Owner().SetActive(true);
    GameEventManager::RaiseEvent(GameEventTypes::OpenPanelEvent, uiName);
    return true;
}

bool PanelManager::HidePanel(std::string_view uiName)
{
    const Handle<UIBase> panel = GetPanel(uiName);
    UIBase::SetActive(panel, false);
    return static_cast<bool>(panel);
}

void PanelManager::ShowAllPanel()
{
    for (const Handle<UIBase>& panel : OpenPanels())
        UIBase::SetActive(panel, true);
}

void PanelManager::HideAllPanel()
{
    // The empty name matches no named panel, so none of those is spared.
    HideOtherPanel({});
}

void PanelManager::HideOtherPanel(std::string_view uiName)
{
    for (const Handle<UIBase>& panel : OpenPanels())
        if (panel->UiName() != uiName)
            panel->Owner().SetActive(false);
}

void PanelManager::ShowCenterPanel()
{
    ForEachCenterPanel(&ShowPanel);
}

void PanelManager::HideCenterPanel()
{
    ForEachCenterPanel(&HidePanel);
}

void PanelManager::ClosePanel(std::string_view uiName, bool /*isRemove*/)
{
    if (const Handle<UIBase> panel = GetPanel(uiName)) {
        Self().Retire(panel);
        // Raised after Retire, so a listener no longer finds the panel open. DestroyPanel raises
        // the same event while the panel is still listed.
        GameEventManager::RaiseEvent(GameEventTypes::ClosePanelEvent, panel->UiName());
    }
}

void PanelManager::CloseAllPanel()
{
    CloseOtherPanel({});
}

void PanelManager::CloseOtherPanel(std::string_view uiName)
{
    for (const Handle<UIBase>& panel : OpenPanels())
        if (panel->UiName() != uiName)
            Self().Retire(panel);
}

// The lists are brought in order before any hook runs, since hooks open and close panels themselves.
void PanelManager::Retire(Handle<UIBase> panel)
{
    // Nothing was erased when the panel is not open, for instance because an earlier hook closed
    // it. Going on would cache it twice.
    if (std::erase(m_panels, panel) == 0)
        return;
    m_residentPanels.push_front(panel);
    // The seventh cached panel pushes out the one at the back, which was closed longest ago. The
    // panel being closed sits at the front and is not the one to go.
    if (m_residentPanels.size() > MAX_RESIDENT_COUNT)
        DestroyUI(m_residentPanels.back());
    panel->Owner().SetActive(false);
    Guarded(panel->UiName(), [&] { panel->UIClose(); });
    // Closes the gap: when the middle one of 0, 10 and 20 leaves, the others get 0 and 10.
    RefreshSortingOrders();
}

void PanelManager::DestroyPanel(std::string_view uiName)
{
    if (const Handle<UIBase> panel = GetPanel(uiName)) {
        GameEventManager::RaiseEvent(GameEventTypes::ClosePanelEvent, uiName);
        Self().DestroyUI(panel);
        Self().RefreshSortingOrders();
    }
}

void PanelManager::DestroyUI(Handle<UIBase> panel)
{
    // Both lists are searched, since the sum does not short-circuit. Erasing before the event and
    // the hook means that a nested call for the same panel finds nothing and returns.
    const bool wasListed = std::erase(m_panels, panel) + std::erase(m_residentPanels, panel) > 0;
    if (!wasListed || !panel)
        return;
    GameEventManager::RaiseEvent(GameEventTypes::DestroyPanelEvent, panel->UiName());
    Guarded(panel->UiName(), [&] { panel->UIDestroy(); });
    panel->Owner().Destroy();
    AssetLoadManager::UnLoadAssetBundle(BundleOf(panel->UiName()));
}

void PanelManager::Clear()
{
    // The front is looked up anew on each pass because hooks may change the lists. DestroyUI
    // erases an entry even if its handle is unbound, so such entries do not stall the loop.
    while (!m_panels.empty() || !m_residentPanels.empty())
        DestroyUI(m_panels.empty() ? m_residentPanels.front() : m_panels.front());
    m_componentInfos.clear();
}

Handle<Camera> PanelManager::UiCamera()
{
    return Target(Self().m_cameraObject).Get<Camera>();
}

Handle<Canvas> PanelManager::UiCanvas()
{
    return Target(Parent()).Get<Canvas>();
}

bool PanelManager::CheckPanelAsset(std::string_view uiName)
{
    return AssetLoadManager::AssetBundleFileExists(BundleOf(uiName));
}

bool PanelManager::IsIphoneX()
{
    return Window::Size() == IphoneXSize;
}

void PanelManager::ReadManifest(Manifest& manifest, std::string_view data, const Object& parent)
{
    auto& cache = Self().m_componentInfos;
    // The cache goes by the manifest's class, and data is read only on the first call for it.
    // Later calls bind from the stored result, whatever data they bring, until Clear empties the
    // cache.
    auto infos = cache.find(&manifest.Type());
    if (infos == cache.end())
        infos = cache.emplace(&manifest.Type(), WidgetMap::GetFieldInfo(manifest.Type(), data)).first;
    WidgetMap::SetFieldInfo(manifest, infos->second, parent);
}

} // namespace client
