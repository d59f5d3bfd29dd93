#pragma once

#include "client/ui/economy/ShopCategories.h"
#include "client/ui/framework/Panel.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace client {

class BaseEntity;
class PlayerEntity;
class KzNetObject;
enum class KzNetobjectRecordChangeTypes;

struct ShopTabCellManifest : Manifest {
    HIDESEEK_WIDGET(Text, name);
};

// One category in the shop's tab list.
class ShopTabCell final : public Cell<ShopTabCellManifest> {
public:
    void SetInfo(std::string_view name);
};

struct ShopItemUICellManifest : Manifest {
    HIDESEEK_WIDGET(SImage, icon);
    HIDESEEK_WIDGET(SImage, lockimg);
};

// One thing for sale: its icon, and a lock or a tick for whether the player owns and wears it.
class ShopItemUICell final : public Cell<ShopItemUICellManifest> {
public:
    static void Describe(TypeBuilder<ShopItemUICell>& type);

    void Reset() override;
    void SetInfo(ShopRow obj, ShopItemType itemtype, std::optional<ItemState> state);

    ShopRow GetObj() const { return m_obj; }
    ShopItemType GetItemType() const { return m_type; }
    const std::optional<ItemState>& GetState() const { return m_state; }
    void SetState(std::optional<ItemState> state) { m_state = state; }

private:
    // The frame that shows while the item is selected.
    Handle<Transform> select;
    ShopRow m_obj;
    ShopItemType m_type = ShopItemType::Role;
    std::optional<ItemState> m_state;
};

struct ShopUIPanelManifest : Manifest {
    HIDESEEK_WIDGET(LoopVerticalScrollView, tabview);
    HIDESEEK_WIDGET(LoopVerticalScrollView, itemview);
    HIDESEEK_WIDGET(Text, itemname);
    HIDESEEK_WIDGET(Transform, buy);
    HIDESEEK_WIDGET(Transform, use);
    HIDESEEK_WIDGET(SImage, icon);
    HIDESEEK_WIDGET(Text, price);
    HIDESEEK_WIDGET(Text, gold);
    HIDESEEK_WIDGET(Text, diamond);
    HIDESEEK_WIDGET(Transform, weaponhint);
};

// The cosmetics shop. What the player owns and wears comes from the main player's records and properties;
// buying and wearing are requests, and the panel redraws when the server changes those.
class ShopUIPanel final : public Panel<ShopUIPanelManifest> {
public:
    // The selected row's ID in each category: the worn one at first, then the player's choice.
    struct PlayerShopInfo {
        int roleIndex = 0;
        int weaponIndex = 0;
        int colorIndex = 0;
        int peggIndex = 0;
        int whistleIndex = 0;
        int ghostIndex = 0;
        int effectIndex = 0;
        int headIndex = 0;
        int waistIndex = 0;

        int& operator[](ShopItemType type) { return this->*EntryOf(type); }
        int operator[](ShopItemType type) const { return this->*EntryOf(type); }
        static auto EntryOf(ShopItemType type) -> int PlayerShopInfo::*;
    };

    static constexpr std::int64_t PreviewObjectId = 99999;
    static constexpr int PreviewConfigId = 3;

    static void Describe(TypeBuilder<ShopUIPanel>& type);

    Handle<BaseEntity> GetEntity() const { return m_entity; }
    const PlayerShopInfo& GetPlayerShopInfo() const { return playerShopInfo; }
    ShopItemType GetItemType() const { return itemType; }

    // Rewrites the preview's model; a role's controller is written first, so that its reload reads it.
    void InitVirtalEnity(const std::string& modelname, std::string_view type, bool allow,
                         const std::string& controller);

private:
    void Init() override;
    void OnStart() override;
    void Register() override;
    void UnRegister() override;

    void TabShow(ShopTabCell& cell, int index);
    void ItemShow(ShopItemUICell& cell, int index);
    void TabClick(Object& pressed);
    void ItemClick(Object& pressed);
    void BuyClick();
    void UseClick();
    void CloseClick();
    void OpenBuyDiamondPanel() {}

    void CreatePreview(int roleIndex);
    void FaceCamera();
    void PreviewRole(int roleId);
    void PreviewSelected(ShopItemType type, ShopRow row);
    void SetWeaponHint(ShopRow row);
    void SetItmePrice(int type, bool canbuy, int price);
    void SetBtns(const ItemState& state);
    void ShowSelected(ShopRow row);
    void SetColorText(const ShopItemColorCfg* colorcfg);

    void OnRecordChange(KzNetObject& obj, std::string_view record, KzNetobjectRecordChangeTypes type, int row,
                        int column, std::span<const Param> values);
    void OnPropertyChange(KzNetObject& obj, std::string_view name, const Param& oldValue,
                          const Param& newValue);

    ShopCatalogue m_catalogue;
    ShopItemType itemType = ShopItemType::Role;
    PlayerShopInfo playerShopInfo{};
    std::map<ShopItemType, std::vector<ItemState>> shopItemDic;
    int startIndex = 0;
    std::string m_curName;
    const ShopItemColorCfg* m_curColor = nullptr;
    std::shared_ptr<KzNetObject> m_previewObject;
    Handle<BaseEntity> m_entity;
    std::shared_ptr<KzNetObject> m_player;
    Handle<PlayerEntity> m_playerEntity;
    // The selected thing's icon, large, and whether it is worn, owned or for sale.
    Handle<Transform> selected;
    Handle<Transform> state;
    Handle<TriggerListenerGroup> m_tabGroup;
    Handle<TriggerListenerGroup> m_itemGroup;
};

// Turns the shop's preview model as the pointer drags across this area.
class ShopUIDrag final : public Component, public DragHandler {
public:
    // Radians for a drag across the whole width.
    static constexpr float TurnsPerWidth = 5;

    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;

private:
    void OnFirstFrame() override;

    Handle<ShopUIPanel> m_panel;
    Handle<BaseEntity> m_entity;
    float m_width = 1;
    float m_heading = 0;
    Vec2 m_last{0};
};

} // namespace client
