/*
 * Drives the warehouse panel: it reads which props the player owns, lists the chosen map's props
 * with owned ones first, and sends purchases. ShowSceneItem is the central path: it rebuilds
 * ItemDic from the player's record, updates the counts, picks the props for the current filter,
 * then sorts and shows them. The list views call back into PropShow and MapShow by index, so
 * m_props and m_maps must match what was last resumed. Init has to come before Register, which
 * subscribes to one store record for each map loaded there. A purchase changes nothing locally;
 * its effect arrives through OnStoreChange.
 */
#include "client/ui/economy/WareHousePanel.h"

#include "client/assets/AssetLoadManager.h"
#include "client/config/ConfigManager.h"
#include "client/config/EconomyTables.h"
#include "client/config/LanguageTables.h"
#include "client/core/GameItemUtil.h"
#include "client/core/GameParamManager.h"
#include "client/fx/preview/RenderTextureManager.h"
#include "client/net/KzNetObject.h"
#include "client/net/KzNetObjectManager.h"
#include "client/net/KzNetView.h"
#include "client/net/NetworkManager.h"
#include "client/world/SceneManager.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/render/Material.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

#include <fmt/format.h>

namespace client {

using GameItemUtil::Translate;
namespace {

// Init loads from this bundle and Destroy unloads it by the same name, so the two must agree.
constexpr std::string_view ZoomBundle = "material/warehouse.mat";
// The position in this array is cast to WareItemType, so the order must follow that enum: "All" is
// 0 and the four rarities are 1 to 4.
constexpr std::string_view ItemTypeNames[] = {"All", "Prop_N", "Prop_R", "Prop_SR", "Prop_SSR"};

std::string StoreOf(int scene)
{
    // Scene 3 gives "CloneStore3". Registering, unregistering and reading all build the record
    // name here, which keeps them on the same record.
    return fmt::format("CloneStore{}", scene);
}

// The pressed control's parent, when that is a cell of the list.
template <class CellType>
Handle<CellType> CellOf(Object& pressed)
{
    // Gives null when there is no parent or when it holds no such cell, and the click handlers
    // then ignore the press.
    Object* parent = pressed.Parent();
    return parent ? parent->GetComponent<CellType>() : nullptr;
}

} // namespace

void WareHousePanel::Describe(TypeBuilder<WareHousePanel>& type)
{
    HIDESEEK_HANDLERS(type, Select_WareHouse, Select_Twist, SelectMapClick, ShowDifTypeItem, BuyClick,
                      ShowClick, HideClick, OpenExplain, CloseExplain, CloseClick, FragmentClick,
                      GoldCoinClick, DiamondClick, OverShowEft, OpenCanFree);
    type.Field("showtra", &WareHousePanel::showtra);
}

bool WareHousePanel::ComesFirst(const WarehouseItemCfg& a, const WarehouseItemCfg& b,
                                const std::map<std::string, int, std::less<>>& states)
{
    const auto stateOf = [&](const WarehouseItemCfg& prop) {
        // A prop without a row in the store counts as state 0, not owned.
        const auto found = states.find(prop.name);
        return found == states.end() ? 0 : found->second;
    };
    if (stateOf(a) != stateOf(b))
        return stateOf(a) > stateOf(b);
    // Length ranks most rarities: "Prop_N" and "Prop_R" have 6 characters, "Prop_SR" has 7 and
    // "Prop_SSR" has 8. The last letter then settles the equal lengths, N before R.
    if (a.ItemType.size() != b.ItemType.size())
        return a.ItemType.size() < b.ItemType.size();
    // Both types are empty here, as their lengths are equal. Calling back() on an empty string is
    // undefined, and false tells the sort that neither comes first.
    if (a.ItemType.empty())
        return false;
    return a.ItemType.back() < b.ItemType.back();
}

void WareHousePanel::Init()
{
    // The handlers are set before the lists are first resumed, since a resumed list asks them to
    // fill its cells.
    m_manifest.scrollView->SetItemShowHandler(this, &WareHousePanel::PropShow);
    m_manifest.mapscrollView->SetItemShowHandler(this, &WareHousePanel::MapShow);
    m_manifest.resultView->SetItemShowHandler(this, &WareHousePanel::ResultShow);
    m_manifest.rewardview->SetItemShowHandler(this, &WareHousePanel::RewardShow);
    m_manifest.chipview->SetItemShowHandler(this, &WareHousePanel::ChipShow);
    m_items = ConfigManager::Get<WareItemCfgLoader>();
    m_lottery = ConfigManager::Get<LotterCfgLoader>();
    if (const Handle<WareListCfgLoader> maps = ConfigManager::Get<WareListCfgLoader>())
        m_maps = maps->GetMapList();
    m_zoomMaterial = AssetLoadManager::LoadAsset<Material>(std::string(ZoomBundle), "warehouse");
    // Remembers that there is a bundle to release, for Destroy.
    m_zoomLoaded = true;
    m_player = KzNetObjectManager::MainPlayer();
    m_toolBox = KzNetObjectManager::GetView(E_VIEW_ID_DEF::VIEW_ID_TOOL_Box);
    resultList.clear();
    SetPrices();
    RenderTextureManager::ClearMultiRender();
}

void WareHousePanel::Register()
{
    m_player = KzNetObjectManager::MainPlayer();
    if (m_player) {
        for (const WareListCfg* map : m_maps)
            m_player->RegisterRecordChange(StoreOf(map->SceneID), {this, &WareHousePanel::OnStoreChange});
        m_player->RegisterPropertyChange({this, &WareHousePanel::OnPlayerChange});
    }
    NetworkManager::RegisterServerCustom(SERVER_CUSTOMMSG_LOTTERY_ITEM_LIST,
                                         {this, &WareHousePanel::OnLotteryList});
    m_toolBox = KzNetObjectManager::GetView(E_VIEW_ID_DEF::VIEW_ID_TOOL_Box);
    if (m_toolBox)
        m_toolBox->RegisterViewChange({this, &WareHousePanel::OnToolBoxChange});
}

void WareHousePanel::Destroy()
{
    // The flag is cleared as it is read, so a second Destroy without a new Init does not unload
    // the bundle again.
    if (std::exchange(m_zoomLoaded, false))
        AssetLoadManager::UnLoadAssetBundle(std::string(ZoomBundle));
}

void WareHousePanel::UnRegister()
{
    // Works on the stored player instead of looking it up again, so that the handlers are taken
    // off the object they were put on.
    if (m_player) {
        for (const WareListCfg* map : m_maps)
            m_player->UnregisterRecordChange(StoreOf(map->SceneID), {this, &WareHousePanel::OnStoreChange});
        m_player->UnregisterPropertyChange({this, &WareHousePanel::OnPlayerChange});
    }
    NetworkManager::UnregisterServerCustom(SERVER_CUSTOMMSG_LOTTERY_ITEM_LIST,
                                           {this, &WareHousePanel::OnLotteryList});
    if (m_toolBox)
        m_toolBox->UnregisterViewChange({this, &WareHousePanel::OnToolBoxChange});
    // Forgotten, so that the next opening watches it again.
    WatchVoucher(nullptr);
}

void WareHousePanel::OnStart()
{
    m_select = nullptr;
    m_text = nullptr;
    operationType = OperationType::WareHouse;
    // Counts the vouchers and watches a stack again, since UnRegister let go of the one from the
    // last opening.
    ReadVoucher();
    m_manifest.mapscrollView->Resume(static_cast<int>(m_maps.size()));
    // With no maps there is no first scene to show, and front() on an empty list would be
    // undefined.
    if (!m_maps.empty()) {
        m_manifest.all->DoSelect();
        m_manifest.warehouse->DoSelect();
        SetActive(m_manifest.twistTra, false);
        SetActive(m_manifest.wareTra, true);
        m_selectMapIndex = 0;
        m_curScene = m_maps.front()->SceneID;
        ShowSceneItem(m_curScene, wareType);
    }
    if (m_player) {
        SetText(m_manifest.fragnum, m_player->GetPropInt("Fragment"));
        SetText(m_manifest.goldnum, m_player->GetPropInt("GoldCoin"));
        SetText(m_manifest.dianum, m_player->GetPropInt("Diamonds"));
    }
    // Depends on coolTime, which SetPrices read from the table during Init.
    SetFreeState();
    if (!m_explained)
        ShowWareHouseExplain();
}

void WareHousePanel::OnUpdate()
{
    const auto seconds = static_cast<float>(Time::Delta());
    UpdateZoom(seconds);
    UpdateCountdown(seconds);
    UpdateSingleReward();
}

void WareHousePanel::ShowSceneItem(int sceneid, WareItemType type)
{
    RenderTextureManager::HideMultiRender();
    // Without this, props owned on the previous map would stay in the lookup.
    ItemDic.clear();
    if (m_player) {
        const std::string store = StoreOf(sceneid);
        // Column 0 holds the prop's name and column 1 its state.
        for (int row = 0; row < m_player->GetRecordRowNum(store); ++row)
            ItemDic[m_player->GetRecordValue(store, row, 0).GetString()] =
                m_player->GetRecordValue(store, row, 1).GetInt();
    }
    // Counting and sorting both read ItemDic, so they come after the loop that fills it.
    CaculateItemNum(sceneid);
    if (m_items)
        m_props = type == WareItemType::All ? m_items->GetSceneItem(sceneid)
                                            : m_items->GetSceneItemByType(sceneid, type);
    SortAndShow();
}

void WareHousePanel::SortAndShow()
{
    // Sorts the pointers, not the config rows. The sort is not stable, so props that compare equal
    // may come out in either order.
    std::ranges::sort(m_props, [this](const WarehouseItemCfg* a, const WarehouseItemCfg* b) {
        return ComesFirst(*a, *b, ItemDic);
    });
    // A cell's index is a position in m_props, so the list is resumed after each new order;
    // otherwise a cell could stand for a different prop than the one it shows.
    m_manifest.scrollView->Resume(static_cast<int>(m_props.size()));
}

void WareHousePanel::CaculateItemNum(int sceneid)
{
    if (!m_items)
        return;
    const Handle<Text> counts[] = {m_manifest.prop_n, m_manifest.prop_r, m_manifest.prop_sr,
                                   m_manifest.prop_ssr};
    int owned = 0;
    // Kinds 1 to 4 are the rarities; "All" at 0 is left out, and kind - 1 finds the matching
    // label.
    for (int kind = 1; kind <= 4; ++kind) {
        const ConfigRows<WarehouseItemCfg> props =
            m_items->GetSceneItemByType(sceneid, static_cast<WareItemType>(kind));
        const auto mine = std::ranges::count_if(props, [this](const WarehouseItemCfg* prop) {
            const auto found = ItemDic.find(prop->name);
            // Only state 1 counts as owned. With 3 of 12 props in that state the label reads
            // "3/12".
            return found != ItemDic.end() && found->second == 1;
        });
        owned += static_cast<int>(mine);
        SetText(counts[kind - 1], fmt::format("{}/{}", mine, props.size()));
    }
    SetText(m_manifest.total, fmt::format("{}/{}", owned, m_items->GetSceneItem(sceneid).size()));
    if (const Handle<WareListCfgLoader> maps = ConfigManager::Get<WareListCfgLoader>())
        if (const WareListCfg* map = maps->GetCfg(sceneid))
            SetSimage(m_manifest.map, map->MapImage);
}

void WareHousePanel::PropShow(WareHousePanelCell& cell, int index)
{
    if (index < 0 || index >= static_cast<int>(m_props.size()))
        return;
    // The cell may have shown another prop before, so it is cleared ahead of the new preview.
    cell.Reset();
    const WarehouseItemCfg& prop = *m_props[index];
    const auto found = ItemDic.find(prop.name);
    cell.StartPreview(prop, found == ItemDic.end() ? 0 : found->second);
}

void WareHousePanel::MapShow(WareMapListCell& cell, int index)
{
    if (index < 0 || index >= static_cast<int>(m_maps.size()))
        return;
    cell.Reset();
    if (cell.Owner().ChildCount() > 0)
        if (const Handle<TriggerListener> button = cell.Owner().Child(0).GetComponent<TriggerListener>())
            button->SetSelected(index == m_selectMapIndex);
    cell.SetInfo(m_maps[index]);
}

void WareHousePanel::SelectMapClick(Object& pressed)
{
    const Handle<WareMapListCell> cell = CellOf<WareMapListCell>(pressed);
    if (!cell)
        return;
    m_selectMapIndex = m_manifest.mapscrollView->GetIndex(cell->Owner());
    // Pressing the map already shown does not rebuild the list or restart its previews.
    if (cell->GetSceneID() != m_curScene) {
        m_curScene = cell->GetSceneID();
        ShowSceneItem(m_curScene, wareType);
    }
}

void WareHousePanel::ShowDifTypeItem(Object& pressed)
{
    const Object* parent = pressed.Parent();
    if (!parent || !m_items)
        return;
    // The filter is named by the button's parent: "Prop_SR" is found at position 3 and becomes
    // type 3. Names not in the array are ignored.
    const auto found = std::ranges::find(ItemTypeNames, parent->Name());
    if (found == std::end(ItemTypeNames))
        return;
    const auto type = static_cast<WareItemType>(found - std::begin(ItemTypeNames));
    m_props = type == WareItemType::All ? m_items->GetSceneItem(m_curScene)
                                        : m_items->GetSceneItemByType(m_curScene, type);
    // Remembered so that changing the map or coming back to this page keeps the filter. The scene
    // is the same, so ItemDic need not be read again.
    wareType = type;
    SortAndShow();
}

void WareHousePanel::Select_WareHouse()
{
    RenderTextureManager::HideMultiRender();
    SetActive(m_manifest.twistTra, false);
    SetActive(m_manifest.wareTra, true);
    // A full reload is needed because OnStoreChange leaves the cells alone while the lottery page
    // is open.
    ShowSceneItem(m_curScene, wareType);
    operationType = OperationType::WareHouse;
}

void WareHousePanel::Select_Twist()
{
    RenderTextureManager::HideMultiRender();
    // From here on OnStoreChange updates the owned states and counts but skips the hidden list's
    // cells.
    operationType = OperationType::Lotter;
    SetActive(m_manifest.twistTra, true);
    SetActive(m_manifest.wareTra, false);
}

// The price is read back from the cell, which shows the prop's price as a plain number.
void WareHousePanel::BuyClick(Object& pressed)
{
    const Handle<WareHousePanelCell> cell = CellOf<WareHousePanelCell>(pressed);
    if (!pressed.GetComponent<RectTransform>() || !cell)
        return;
    m_selectIndex = m_manifest.scrollView->GetIndex(cell->Owner());
    const int price =
        ParseNumber<int>(cell->Widgets().price ? cell->Widgets().price->GetText() : "").value_or(0);
    // The price is paid in fragments, and a missing player is treated like too few of them.
    if (!m_player || m_player->GetPropInt("Fragment") < price)
        return GameParamManager::ShowClientSystemMessage("notenoughdebri");
    // The index comes from the list view, so it is checked before it is used to find the name to
    // send.
    if (m_selectIndex >= 0 && m_selectIndex < static_cast<int>(m_props.size()))
        NetworkManager::SendCustom(CLIENT_CUSTOMMSG_PROP_BUY, m_curScene, m_props[m_selectIndex]->name);
}

// The cell to update is the one that shows the changed row's prop, wherever the player pressed last.
void WareHousePanel::OnStoreChange(KzNetObject& obj, std::string_view record,
                                   KzNetobjectRecordChangeTypes type, int row, int /*column*/,
                                   std::span<const Param> /*values*/)
{
    if (type != KzNetobjectRecordChangeTypes::SetValue)
        return;
    const std::string name = obj.GetRecordValue(record, row, 0).GetString();
    const int state = obj.GetRecordValue(record, row, 1).GetInt();
    // Updated before the early returns below, so PropShow has the right state when the prop is
    // next drawn, even if no cell shows it now.
    ItemDic[name] = state;
    CaculateItemNum(m_curScene);
    if (operationType == OperationType::Lotter)
        return;
    // The position in m_props is also the cell's index. A prop hidden by the current filter is not
    // found and has no cell.
    const auto shown =
        std::ranges::find_if(m_props, [&](const WarehouseItemCfg* prop) { return prop->name == name; });
    const Handle<WareHousePanelCell> cell = shown == m_props.end()
                                                ? nullptr
                                                : m_manifest.scrollView->GetLoopCell<WareHousePanelCell>(
                                                      static_cast<int>(shown - m_props.begin()));
    // Cells are recycled, so the one at this index is used only if it really holds the changed
    // prop.
    if (!cell || !cell->Prop() || cell->Prop()->name != name)
        return Log::Error("rect is null");
    cell->ShowOwnership(state);
    // Makes the same switch as StartPreview, so a prop bought while on screen looks like one that
    // was already owned when its cell was filled.
    if (state == 1) {
        SetActive(cell->Widgets().debris, false);
        SetActive(cell->Widgets().hint, true);
    }
}

void WareHousePanel::OnPlayerChange(KzNetObject& /*obj*/, std::string_view name, const Param& /*oldValue*/,
                                    const Param& newValue)
{
    if (name == "Fragment")
        SetText(m_manifest.fragnum, newValue.GetInt());
    else if (name == "GoldCoin")
        SetText(m_manifest.goldnum, newValue.GetInt());
    else if (name == "Diamonds")
        SetText(m_manifest.dianum, newValue.GetInt());
    else if (name == "FragmentCount") {
        // A changed count puts the paid button back first. At 0 the hint replaces the remaining
        // count and free draws end; otherwise the new count is shown.
        SetActive(m_manifest.freeopen, false);
        SetActive(m_manifest.fragment, true);
        const int count = newValue.GetInt();
        if (count == 0) {
            SetActive(m_manifest.freehint, true);
            SetActive(m_manifest.redisuetime, false);
            CanFree = false;
        } else {
            SetActive(m_manifest.redisuetime, true);
            ShowRemaining(count);
        }
    }
}

void WareHousePanel::RenderAllItem(const ConfigRows<WarehouseItemCfg>& props)
{
    for (const WarehouseItemCfg* prop : props)
        if (!RenderTextureManager::ShowRender(prop->name)) {
            // The returned object is not kept; the name is stored instead, and IsRendering looks
            // the preview up by it.
            WareHousePanelCell::RenderProp(prop->name);
            m_rendering.push_back(prop->name);
        }
}

// A preview that is gone, with its scene, counts as done.
bool WareHousePanel::IsRendering() const
{
    return std::ranges::any_of(m_rendering, [](const std::string& name) {
        const RenderTextureManager::Preview preview = RenderTextureManager::FindRender(name);
        return preview && !preview->IsDone();
    });
}

Routine WareHousePanel::WaitRenderDone()
{
    // Checks once a frame and gives control back in between, so the panel goes on running during
    // the wait.
    while (IsRendering())
        co_await NextFrame();
    // The scene and filter are read after the wait, so the list shows what is selected now, not
    // what was selected when the wait began.
    ShowSceneItem(m_curScene, wareType);
    m_rendering.clear();
    SetActive(m_manifest.load, false);
}

bool WareHousePanel::IsRewardRenderDone()
{
    for (int i = 0; i < static_cast<int>(rewardNameList.size()); ++i)
        if (const Handle<RewardItemCell> cell = m_manifest.rewardview->GetLoopCell<RewardItemCell>(i);
            cell && !cell->IsDone())
            return false;
    return true;
}

void WareHousePanel::CloseClick()
{
    RenderTextureManager::HideMultiRender();
    PanelManager::ClosePanel("WareHousePanel", true);
    SceneManager::SetEffectValue(0);
}

} // namespace client
