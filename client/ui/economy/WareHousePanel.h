#pragma once

#include "client/config/WareTables.h"
#include "client/fx/preview/RenderRotation.h"
#include "client/ui/framework/Panel.h"
#include "engine/ui/RawImage.h"

#include <deque>
#include <map>
#include <memory>

namespace engine {
class Material;
}

namespace client {

class KzNetObject;
class KzNetView;
class LotterCfgLoader;
enum class KzNetobjectRecordChangeTypes;
enum class KzNetViewChangeTypes;

struct WareHousePanelCellManifest : Manifest {
    HIDESEEK_WIDGET(RenderRotation, rotation);
    HIDESEEK_WIDGET(Text, price);
    HIDESEEK_WIDGET(Text, name);
    HIDESEEK_WIDGET(Transform, debris);
    HIDESEEK_WIDGET(Transform, hint);
    HIDESEEK_WIDGET(RawImage, rawimg);
};

// One prop of a map: its turning preview, grey while it is not owned, and its price in fragments.
class WareHousePanelCell final : public Cell<WareHousePanelCellManifest> {
public:
    static constexpr Color Grey{0.5F, 0.5F, 0.5F, 1};

    // The turning preview of a prop, as a cell shows it.
    static std::shared_ptr<RenderObject> RenderProp(const std::string& name);

    void Reset() override;
    void StartPreview(const WarehouseItemCfg& prop, int state);
    // Owned: the preview's own textures and no tint. Otherwise grey.
    void ShowOwnership(int state);

    const WarehouseItemCfg* Prop() const { return m_prop; }
    const std::shared_ptr<RenderObject>& RenderObj() const { return m_renderObject; }
    int Flag() const { return flag; }

private:
    void OnFrame() override;

    const WarehouseItemCfg* m_prop = nullptr;
    std::shared_ptr<RenderObject> m_renderObject;
    bool m_done = false;
    int flag = 0;
};

struct WareMapListCellManifest : Manifest {
    HIDESEEK_WIDGET(Text, name);
};

// One map in the warehouse's list of maps.
class WareMapListCell final : public Cell<WareMapListCellManifest> {
public:
    void Reset() override;
    void SetInfo(const WareListCfg* row);
    int GetSceneID() const { return m_row ? m_row->SceneID : 0; }

private:
    const WareListCfg* m_row = nullptr;
};

struct TwistCellManifest : Manifest {
    HIDESEEK_WIDGET(Text, time);
    HIDESEEK_WIDGET(Text, num);
    HIDESEEK_WIDGET(Text, name);
    HIDESEEK_WIDGET(Text, mapname);
};

// A line of the lottery's history.
class TwistCell final : public Cell<TwistCellManifest> {
public:
    void Reset() override;
    void SetInfo(std::string_view name, std::string_view num, std::string_view mapname);
};

struct RewardItemCellManifest : Manifest {
    HIDESEEK_WIDGET(RenderRotation, rotation);
    HIDESEEK_WIDGET(Text, num);
    HIDESEEK_WIDGET(RawImage, rawimg);
};

// One prize of a draw of ten, as a turning preview.
class RewardItemCell final : public Cell<RewardItemCellManifest> {
public:
    void Reset() override;
    void StartPreview(const std::string& asset, int layer);
    bool IsDone() const { return m_done; }

private:
    void OnFrame() override;

    std::shared_ptr<RenderObject> m_renderObject;
    bool m_done = false;
    int Layer = 0;
};

struct ChipItemCellManifest : Manifest {
    HIDESEEK_WIDGET(SImage, icon);
    HIDESEEK_WIDGET(Text, num);
};

class ChipItemCell final : public Cell<ChipItemCellManifest> {
public:
    void SetItemInfo(std::string_view spritename, std::string_view num);
};

struct WareHousePanelManifest : Manifest {
    HIDESEEK_WIDGET(LoopVerticalScrollView, scrollView);
    HIDESEEK_WIDGET(LoopVerticalScrollView, mapscrollView);
    HIDESEEK_WIDGET(TriggerListener, all);
    HIDESEEK_WIDGET(TriggerListener, warehouse);
    HIDESEEK_WIDGET(Transform, wareTra);
    HIDESEEK_WIDGET(Transform, twistTra);
    HIDESEEK_WIDGET(Text, prop_n);
    HIDESEEK_WIDGET(Text, prop_r);
    HIDESEEK_WIDGET(Text, prop_sr);
    HIDESEEK_WIDGET(Text, prop_ssr);
    HIDESEEK_WIDGET(Text, total);
    HIDESEEK_WIDGET(SImage, map);
    HIDESEEK_WIDGET(Text, fragnum);
    HIDESEEK_WIDGET(Text, goldnum);
    HIDESEEK_WIDGET(Text, dianum);
    HIDESEEK_WIDGET(Transform, explain);
    HIDESEEK_WIDGET(Transform, load);
    HIDESEEK_WIDGET(Transform, freeopen);
    HIDESEEK_WIDGET(Transform, fragment);
    HIDESEEK_WIDGET(Transform, goldone);
    HIDESEEK_WIDGET(Transform, goldten);
    HIDESEEK_WIDGET(Transform, diamone);
    HIDESEEK_WIDGET(Transform, diaten);
    HIDESEEK_WIDGET(Text, redisuetime);
    HIDESEEK_WIDGET(Transform, freehint);
    HIDESEEK_WIDGET(ChatScrollView, resultView);
    HIDESEEK_WIDGET(LoopHorizontalScrollView, rewardview);
    HIDESEEK_WIDGET(RenderRotation, one);
    HIDESEEK_WIDGET(Transform, showeft);
    HIDESEEK_WIDGET(LoopHorizontalScrollView, chipview);
    HIDESEEK_WIDGET(Text, voucher);
    HIDESEEK_WIDGET(Transform, usevoucher);
};

// The warehouse, map by map, with the props a hider can turn into and a purchase by fragments; and on its
// second page the lottery, whose draws the server answers with a list of prizes.
class WareHousePanel final : public Panel<WareHousePanelManifest> {
public:
    enum class OperationType { WareHouse, Lotter };

    struct ResultInfo {
        std::string name;
        int num = 0;
        std::string mapname;
    };
    // A line of the fragments' list, which no answer fills.
    struct ChipInfo {
        std::string id;
        int num = 0;
    };

    static constexpr int VoucherId = 21909001;
    static constexpr std::size_t HistoryKept = 11;
    static constexpr float Size = 4;

    static void Describe(TypeBuilder<WareHousePanel>& type);

    // After a rewarded video for a free draw.
    void OpenCanFree();

    // Owned first, then by rarity.
    static bool ComesFirst(const WarehouseItemCfg& a, const WarehouseItemCfg& b,
                           const std::map<std::string, int, std::less<>>& states);
    // The colour of a prize's name by its rarity; empty for what is no warehouse prop.
    static std::optional<Color> RarityColor(std::string_view itemType);

    // A whole list rendered before it is shown, behind the loading marker; nothing in the game does so. The
    // first starts a preview of each prop that has none yet, the second waits for those and then shows the
    // map.
    void RenderAllItem(const ConfigRows<WarehouseItemCfg>& props);
    Routine WaitRenderDone();
    bool IsRewardRenderDone();
    bool IsRendering() const;

    const std::deque<ResultInfo>& History() const { return resultList; }
    int VoucherCount() const { return m_voucherCount; }
    bool CanFreeDraw() const { return CanFree; }

private:
    void Init() override;
    void OnStart() override;
    void OnUpdate() override;
    void Register() override;
    void UnRegister() override;
    void Destroy() override;

    // The warehouse page.
    void ShowSceneItem(int sceneid, WareItemType type);
    void CaculateItemNum(int sceneid);
    void SortAndShow();
    void PropShow(WareHousePanelCell& cell, int index);
    void MapShow(WareMapListCell& cell, int index);
    void SelectMapClick(Object& pressed);
    void ShowDifTypeItem(Object& pressed);
    void Select_WareHouse();
    void Select_Twist();
    void BuyClick(Object& pressed);
    void ShowClick(Object& pressed);
    void HideClick();
    void UpdateZoom(float seconds);
    void ShowWareHouseExplain();
    void OpenExplain() { SetActive(m_manifest.explain, true); }
    void CloseExplain() { SetActive(m_manifest.explain, false); }
    void CloseClick();
    void OnStoreChange(KzNetObject& obj, std::string_view record, KzNetobjectRecordChangeTypes type, int row,
                       int column, std::span<const Param> values);
    void OnPlayerChange(KzNetObject& obj, std::string_view name, const Param& oldValue,
                        const Param& newValue);

    // The lottery page.
    void SetPrices();
    void SetFreeState();
    void UpdateCountdown(float seconds);
    void ShowRemaining(int count);
    void FragmentClick();
    void GoldCoinClick(Object& pressed);
    void DiamondClick(Object& pressed);
    void OverShowEft() { SetActive(m_manifest.showeft, false); }
    void OnLotteryList(SERVER_CUSTOM_MESSAGE_ENUM id, CustomParam& args);
    void UpdateSingleReward();
    void ResultShow(TwistCell& cell, int index);
    void RewardShow(RewardItemCell& cell, int index);
    void ChipShow(ChipItemCell& cell, int index);
    void ReadVoucher();
    void CountVouchers();
    void WatchVoucher(const std::shared_ptr<KzNetObject>& voucher);
    void OnToolBoxChange(KzNetView& view, KzNetViewChangeTypes change, int index0, int index1,
                         KzNetObject* object);
    void OnVoucherChange(KzNetObject& obj, std::string_view name, const Param& oldValue,
                         const Param& newValue);
    int PriceOf(Target button) const;
    int SortingOrderOrZero() const;

    Handle<WareItemCfgLoader> m_items;
    ConfigRows<WareListCfg> m_maps;
    ConfigRows<WarehouseItemCfg> m_props;
    std::map<std::string, int, std::less<>> ItemDic;
    int m_curScene = 0;
    int m_selectMapIndex = 0;
    WareItemType wareType = WareItemType::All;
    int m_selectIndex = -1;
    OperationType operationType = OperationType::WareHouse;
    std::shared_ptr<KzNetObject> m_player;
    std::shared_ptr<Material> m_zoomMaterial;
    // The load took a reference on the material's bundle, found or not, which destruction gives back.
    bool m_zoomLoaded = false;
    bool m_explained = false;
    std::vector<std::string> m_rendering;

    // The zoom of a pressed prop.
    Handle<Transform> showtra;
    bool isshow = false;
    bool ishide = false;
    float timer = 0;
    // The overlay's preview and name.
    Handle<RectTransform> m_select;
    Handle<RectTransform> m_text;

    // The lottery.
    Handle<LotterCfgLoader> m_lottery;
    int coolTime = 0;
    bool CanFree = false;
    int ResidueTime = 0;
    float ctimer = 0;
    std::deque<ResultInfo> resultList;
    std::vector<std::string> rewardNameList;
    std::shared_ptr<RenderObject> One_RenderObject;
    bool Is_One = false;
    int PanelLayer = 0;
    std::vector<ChipInfo> chipList;
    std::shared_ptr<KzNetView> m_toolBox;
    std::shared_ptr<KzNetObject> m_voucher;
    int m_voucherCount = 0;
};

} // namespace client
