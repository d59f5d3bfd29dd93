/*
 * Declares the rows of the shop's tables and the loaders that keep them by ID. Reading, storing
 * and unloading come from TableLoader, where a later row with the same ID replaces the earlier
 * one. ShopItemLoader adds the search from a worn property back to an item, and a concrete loader
 * supplies only its row type, table name and worn member. The lists returned hold pointers into
 * the loader's table, so they should be fetched again after a load or unload rather than kept.
 */
#pragma once

#include "client/config/TableLoader.h"

namespace client {

// A table of goods. In all of them CostType is a currency's key, CostValue the price and Language the source
// text of the name. `Worn` is the member that equals the player's property while the item is worn.
template <class Row, TableName Name, auto Worn>
class ShopItemLoader : public TableLoader<Row, Name> {
public:
    // The ID of the first row that is worn under that name, or -1.
    int GetIndex(std::string_view name) const
    {
        // The result is the row's ID and not its place: a match in the third row with ID 12 gives
        // 12. Worn must be a member that compares with a string, and Row needs an int ID. The base
        // depends on the template's parameters, so m_data is found only through this->.
        return ValueOr(this->m_data.First(Worn, name), &Row::ID, -1);
    }
};

struct ShopItemRoleCfg {
    int ID = 0;
    std::string Name, Photo, Desc;
    int CostType = 0, CostValue = 0;
    std::string ModelName, Controller, Language;
    HIDESEEK_FIELDS(ID, Name, Photo, Desc, CostType, CostValue, ModelName, Controller, Language)
};

// Matches the worn name with ModelName, not with Name, which is a separate member of the row.
class ShopItemRoleCfgLoader final
    : public ShopItemLoader<ShopItemRoleCfg, "shop_item_role_cfg", &ShopItemRoleCfg::ModelName> {
public:
    ConfigRows<ShopItemRoleCfg> GetShopItemRoleCfgList() const { return m_data.All(); }
};

// AtkDisAdd is kept as text, so whoever needs a number from it has to convert it.
struct ShopItemWeaponsCfg {
    int ID = 0;
    std::string Name;
    int ItemNum = 0, CostType = 0, CostValue = 0;
    std::string Desc, SpriteName, ModelName, Photo, AtkDisAdd, Language;
    HIDESEEK_FIELDS(ID, Name, ItemNum, CostType, CostValue, Desc, SpriteName, ModelName, Photo, AtkDisAdd,
                    Language)
};

class ShopItemWeaponsCfgLoader final
    : public ShopItemLoader<ShopItemWeaponsCfg, "shop_item_weapons_cfg", &ShopItemWeaponsCfg::ModelName> {
public:
    ConfigRows<ShopItemWeaponsCfg> GetShopItemWeaponCfgList() const { return m_data.All(); }
};

// Three texts can be mistaken for one another here: NameColor is what GetIndex matches, Desc is
// what GetColor matches, and ColorValue is what GetColor returns.
struct ShopItemColorCfg {
    int ID = 0;
    std::string Name, Photo, Desc;
    int CostType = 0, CostValue = 0;
    std::string NameColor, ColorValue, Language;
    HIDESEEK_FIELDS(ID, Name, Photo, Desc, CostType, CostValue, NameColor, ColorValue, Language)
};

class ShopItemColorCfgLoader final
    : public ShopItemLoader<ShopItemColorCfg, "shop_item_color_cfg", &ShopItemColorCfg::NameColor> {
public:
    ConfigRows<ShopItemColorCfg> GetColorList() const { return m_data.All(); }
    const ShopItemColorCfg* GetValue(int id) const { return m_data.Find(id); }

    // Goes by Desc, where GetIndex goes by NameColor.
    std::string GetColor(std::string_view name) const
    {
        // For a row with Desc "Red", NameColor "c_red" and ColorValue "ff0000", GetColor("Red")
        // gives "ff0000", while GetIndex finds the row by "c_red". An unknown name gives an empty
        // string, and of several rows with the same Desc the first counts.
        return ValueOr(m_data.First(&Record::Desc, name), &Record::ColorValue);
    }
};

struct ShopItemPeggCfg {
    int ID = 0;
    std::string Name, Photo, ModelName, Desc;
    int CostType = 0, CostValue = 0;
    std::string Language;
    HIDESEEK_FIELDS(ID, Name, Photo, ModelName, Desc, CostType, CostValue, Language)
};

class ShopItemPeggCfgLoader final
    : public ShopItemLoader<ShopItemPeggCfg, "shop_item_pegg_cfg", &ShopItemPeggCfg::ModelName> {
public:
    ConfigRows<ShopItemPeggCfg> GetShopItemPeggCfgList() const { return m_data.All(); }
};

struct ShopItemWhistleCfg {
    int ID = 0;
    std::string Name, Photo, Desc;
    int CostType = 0, CostValue = 0, SoundID = 0;
    std::string Language;
    HIDESEEK_FIELDS(ID, Name, Photo, Desc, CostType, CostValue, SoundID, Language)
};

// The row has no model name, and the worn name is matched with Desc. Rewording a description in
// the table therefore changes what GetIndex finds.
class ShopItemWhistleCfgLoader final
    : public ShopItemLoader<ShopItemWhistleCfg, "shop_item_whistle_cfg", &ShopItemWhistleCfg::Desc> {
public:
    ConfigRows<ShopItemWhistleCfg> GetShopItemWhistleCfgList() const { return m_data.All(); }
};

// A shorter row, without Photo, Desc or Language; code shared between the shop's tables can't
// count on those members.
struct ShopItemEffectsCfg {
    int ID = 0;
    std::string Name, EffectName;
    int CostType = 0, CostValue = 0;
    HIDESEEK_FIELDS(ID, Name, EffectName, CostType, CostValue)
};

// The worn name is compared with EffectName.
class ShopItemEffectsCfgLoader final
    : public ShopItemLoader<ShopItemEffectsCfg, "shop_item_effects_cfg", &ShopItemEffectsCfg::EffectName> {
public:
    ConfigRows<ShopItemEffectsCfg> GetShopItemEffectsCfgList() const { return m_data.All(); }
};

struct ShopItemGhostCfg {
    int ID = 0;
    std::string Name, Photo, ModelName, Desc;
    int CostType = 0, CostValue = 0;
    std::string Language;
    HIDESEEK_FIELDS(ID, Name, Photo, ModelName, Desc, CostType, CostValue, Language)
};

class ShopItemGhostCfgLoader final
    : public ShopItemLoader<ShopItemGhostCfg, "shop_item_ghost_cfg", &ShopItemGhostCfg::ModelName> {
public:
    ConfigRows<ShopItemGhostCfg> GetShopItemGhostCfgList() const { return m_data.All(); }
};

// Has the same shape as the effects' row, with HeadName as the member that GetIndex compares.
struct ShopItemHeadCfg {
    int ID = 0;
    std::string Name, HeadName;
    int CostType = 0, CostValue = 0;
    HIDESEEK_FIELDS(ID, Name, HeadName, CostType, CostValue)
};

class ShopItemHeadCfgLoader final
    : public ShopItemLoader<ShopItemHeadCfg, "shop_item_head_cfg", &ShopItemHeadCfg::HeadName> {
public:
    ConfigRows<ShopItemHeadCfg> GetShopItemHeadCfgList() const { return m_data.All(); }
};

// WaistName takes the part that HeadName has in the row above.
struct ShopItemWaistCfg {
    int ID = 0;
    std::string Name, WaistName;
    int CostType = 0, CostValue = 0;
    HIDESEEK_FIELDS(ID, Name, WaistName, CostType, CostValue)
};

class ShopItemWaistCfgLoader final
    : public ShopItemLoader<ShopItemWaistCfg, "shop_item_waist_cfg", &ShopItemWaistCfg::WaistName> {
public:
    ConfigRows<ShopItemWaistCfg> GetShopItemWaistCfgList() const { return m_data.All(); }
};

// The price is in Money and Gold instead of CostType and CostValue, so code that reads a currency
// key and a price doesn't fit this row.
struct ShopItemPaintingCfg {
    int ID = 0;
    std::string Name, SpriteName, ColorName;
    int Money = 0, Gold = 0;
    std::string Language;
    HIDESEEK_FIELDS(ID, Name, SpriteName, ColorName, Money, Gold, Language)
};

// Derives from TableLoader directly: no member is named as the worn one, and there is no GetIndex.
class ShopItemPaintingCfgLoader final : public TableLoader<ShopItemPaintingCfg, "shop_item_painting_cfg"> {
public:
    ConfigRows<ShopItemPaintingCfg> GetShopItemPaintingCfgList() const { return m_data.All(); }
};

// A tab of the shop.
struct ShopListCfg {
    int ID = 0;
    std::string Name, LangUage;
    HIDESEEK_FIELDS(ID, Name, LangUage)
};

class ShopListCfgLoader final : public TableLoader<ShopListCfg, "shop_list_cfg"> {
public:
    // Returns the shop's tabs, in spite of its name.
    ConfigRows<ShopListCfg> GetMapList() const { return m_data.All(); }
    const ShopListCfg* GetCfg(int id) const { return m_data.Find(id); }
};

} // namespace client
