#pragma once

#include "client/config/TableLoader.h"

namespace client {

// A map of the warehouse.
struct WareListCfg {
    int SceneID = 0;
    std::string SceneName, MapImage;
    HIDESEEK_FIELDS(SceneID, SceneName, MapImage)
};

class WareListCfgLoader final : public TableLoader<WareListCfg, "ware_list_cfg", &WareListCfg::SceneID> {
public:
    ConfigRows<WareListCfg> GetMapList() const { return m_data.All(); }
    const WareListCfg* GetCfg(int sceneid) const { return m_data.Find(sceneid); }
};

// value is a ';'-separated list of warehouse documents.
struct Item {
    std::string value;
    HIDESEEK_FIELDS(value)
};

// A prop to hide as. C, R and H are the height of its capsule's centre, its radius and its height.
struct WarehouseItemCfg {
    std::string ID, name;
    int fmt = 0;
    std::string ItemType;
    int SceneID = 0;
    float C = 0, R = 0, H = 0;
    HIDESEEK_FIELDS(ID, name, fmt, ItemType, SceneID, C, R, H)
};

enum class WareItemType { All, Prop_N, Prop_R, Prop_SR, Prop_SSR };

struct CharacterInfo {
    Vec3 center{0};
    float height = 0;
    float radius = 0;
};

class WareItemCfgLoader final : public BinaryLoader<Item, "item"> {
public:
    ConfigRows<WarehouseItemCfg> GetSceneItem(int sceneid) const;
    // Goes by the type's name, so All is no wildcard.
    ConfigRows<WarehouseItemCfg> GetSceneItemByType(int sceneid, WareItemType type) const;
    // Empty, and all zero, for an unknown model.
    std::string GetItemType(std::string_view name) const;
    CharacterInfo GetInfoByName(std::string_view modelname) const;

    void OnReadRow(Item row) override;
    bool ParsesOnMainThread() const override { return true; }

private:
    void OnUnload() override { m_data.Clear(); }

    ConfigTable<std::string, WarehouseItemCfg> m_data;
};

} // namespace client
