/*
 * Declares the rows of the currency, purchase, lottery and reward tables, with a loader class for
 * each table. The queries scan or look up m_data and return pointers to its rows, not copies, so a
 * result must not be used after its table is emptied.
 */
#pragma once

#include "client/config/TableLoader.h"

namespace client {

// A currency.
struct CapitalCfg {
    int ID = 0;
    std::string Name, Photo;
    HIDESEEK_FIELDS(ID, Name, Photo)
};

class CapitalCfgLoader final : public ValueLoader<CapitalCfg, "capital_cfg"> {};

struct BuyDiamondCfg {
    int ID = 0, Type = 0, Num = 0, AddNum = 0;
    std::string Name, Icon;
    int Price = 0;
    std::string Size, ProductId;
    HIDESEEK_FIELDS(ID, Type, Num, AddNum, Name, Icon, Price, Size, ProductId)

    // The values of Type.
    static constexpr int Pack = 1;
    static constexpr int NoAdverts = 2;
};

class BuyDiamondCfgLoader final : public ValueLoader<BuyDiamondCfg, "buy_diamond_cfg"> {
public:
    // Null when the table has no such row; with several, the first stored wins.
    const BuyDiamondCfg* GetNoads() const { return m_data.First(&Record::Type, Record::NoAdverts); }
    // Leaves out the NoAdverts rows, which GetNoads finds. The list is built anew at each call,
    // and is empty when nothing matches.
    ConfigRows<BuyDiamondCfg> GetAllCfg() const { return m_data.Where(&Record::Type, Record::Pack); }
    std::vector<std::string> GetProductId() const;
};

// An offer of gold coins for diamonds.
using DiamondReplaceGoldcoincfg = BuyDiamondCfg;

// The record is only an alias, but the loader is a class of its own, so ConfigManager, which finds
// loaders by class, keeps the two tables apart. Record::Pack is therefore the same 1 as in
// BuyDiamondCfg.
class DiamondReplaceGoldcoincfgLoader final
    : public ValueLoader<DiamondReplaceGoldcoincfg, "diamond_replace_goldcoincfg"> {
public:
    ConfigRows<Record> GetAllCfg() const { return m_data.Where(&Record::Type, Record::Pack); }
};

// A kind of draw in the lottery.
struct LotterCfg {
    int ID = 0;
    std::string Type;
    int CoolTime = 0, OnePrice = 0, TenPrice = 0;
    HIDESEEK_FIELDS(ID, Type, CoolTime, OnePrice, TenPrice)
};

class LotterCfgLoader final : public TableLoader<LotterCfg, "lotter_cfg"> {
public:
    // Null for an unknown id.
    const LotterCfg* GetCfg(int id) const { return m_data.Find(id); }
};

// A reward or a pick-up.
struct ItemMainCfg {
    int ID = 0;
    std::string Name, Script;
    int MaxAmount = 0;
    std::string Photo;
    int BindType = 0, IsUse = 0, UseType = 0;
    std::string UseArgs;
    int NeedLog = 0;
    std::string ModelName, SubType;
    int CDCategory = 0;
    std::string LangUageName;
    HIDESEEK_FIELDS(ID, Name, Script, MaxAmount, Photo, BindType, IsUse, UseType, UseArgs, NeedLog, ModelName,
                    SubType, CDCategory, LangUageName)
};

class ItemMainCfgLoader final : public ValueLoader<ItemMainCfg, "item_main_cfg"> {};

// Where a reward is looked up that is not an item.
struct EquipMainCfg {
    int ID = 0;
    std::string Name, Photo, EquipType, Desc, ModelName;
    int CostType = 0, CostValue = 0;
    HIDESEEK_FIELDS(ID, Name, Photo, EquipType, Desc, ModelName, CostType, CostValue)
};

class EquipMainCfgLoader final : public ValueLoader<EquipMainCfg, "equip_main_cfg"> {};

} // namespace client
