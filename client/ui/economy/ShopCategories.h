#pragma once

#include "client/config/ShopTables.h"
#include "client/net/wire/CustomMessages.h"

#include <array>
#include <string_view>
#include <vector>

namespace client {

// The shop's categories, each the position of its tab.
enum class ShopItemType { Role, Weapon, Color, Egg, Whistle, Ghost, Effect, Head, Waist };
inline constexpr int ShopItemTypeCount = 9;

// One row of an ownership record: the item's ID, when it was bought (0 while not owned) and whether it is
// worn.
struct ItemState {
    int buytime = 0;
    int buyId = 0;
    int itemlock = 0;
    int isuse = 0;

    static ItemState FromCells(int id, int bought, int inUse)
    {
        return {bought, id, bought > 0 ? 1 : 0, inUse};
    }
};

// What the shop needs of a row of any category's table. The texts point into the table, which outlives it.
struct ShopRow {
    int ID = 0;
    int CostType = 0;
    int CostValue = 0;
    // The value of the player's property while it is worn.
    std::string_view worn;
    std::string_view icon;
    std::string_view nameKey;
    // The model of a role, ghost or egg; the socket's child of a weapon, effect, head or waist.
    std::string_view model;
    std::string_view controller;
    std::string_view atkDisAdd;
    int soundId = 0;
    const ShopItemColorCfg* color = nullptr;

    explicit operator bool() const { return ID != 0 || !worn.empty(); }
};

struct ShopCategory {
    ShopItemType type;
    std::string_view wornProperty;
    std::string_view record;
    CLIENT_CUSTOM_MESSAGE_ENUM buy;
    CLIENT_CUSTOM_MESSAGE_ENUM puton;
};

inline constexpr std::array<ShopCategory, ShopItemTypeCount> ShopCategories{{
    {ShopItemType::Role, "ModelName", "SkinRec", CLIENT_CUSTOMMSG_SKIN_BUY, CLIENT_CUSTOMMSG_SKIN_PUTON},
    {ShopItemType::Weapon, "Weapon", "WeaponRec", CLIENT_CUSTOMMSG_WEAPON_BUY, CLIENT_CUSTOMMSG_WEAPON_PUTON},
    {ShopItemType::Color, "NameColor", "NameColorRec", CLIENT_CUSTOMMSG_NAME_COLOR_BUY,
     CLIENT_CUSTOMMSG_NAME_COLOR_SET},
    {ShopItemType::Egg, "Rubber", "RubberRec", CLIENT_CUSTOMMSG_RUBBER_BUY, CLIENT_CUSTOMMSG_RUBBER_PUTON},
    {ShopItemType::Whistle, "Whistle", "WhistleRec", CLIENT_CUSTOMMSG_WHISTLE_BUY,
     CLIENT_CUSTOMMSG_WHISTLE_PUTON},
    {ShopItemType::Ghost, "Ghost", "GhostRec", CLIENT_CUSTOMMSG_GHOST_BUY, CLIENT_CUSTOMMSG_GHOST_PUTON},
    {ShopItemType::Effect, "Effect", "EffectRec", CLIENT_CUSTOMMSG_EFFECT_BUY, CLIENT_CUSTOMMSG_EFFECT_PUTON},
    {ShopItemType::Head, "HeadDecoration", "HeadDecorationRec", CLIENT_CUSTOMMSG_HEAD_DECORATION_BUY,
     CLIENT_CUSTOMMSG_HEAD_DECORATION_PUTON},
    {ShopItemType::Waist, "WaistDecoration", "WaistDecorationRec", CLIENT_CUSTOMMSG_WAIST_DECORATION_BUY,
     CLIENT_CUSTOMMSG_WAIST_DECORATION_PUTON},
}};

inline const ShopCategory& CategoryOf(ShopItemType type)
{
    return ShopCategories[static_cast<std::size_t>(type)];
}

// Null for a record that is no category's.
const ShopCategory* CategoryOfRecord(std::string_view record);

// The nine tables' rows, read once, in table order.
class ShopCatalogue {
public:
    // From the loaded tables; a table that is missing has no rows.
    void Load();

    const std::vector<ShopRow>& Rows(ShopItemType type) const
    {
        return m_rows[static_cast<std::size_t>(type)];
    }
    // -1 when no row has it.
    int PositionOf(ShopItemType type, int id) const;
    int PositionOfWorn(ShopItemType type, std::string_view worn) const;
    // An empty row when there is none.
    ShopRow Find(ShopItemType type, int id) const;
    // The row of that ID, else the category's first, else an empty one.
    ShopRow FindOrFirst(ShopItemType type, int id) const;

    void SetRows(ShopItemType type, std::vector<ShopRow> rows)
    {
        m_rows[static_cast<std::size_t>(type)] = rows;
    }

private:
    std::array<std::vector<ShopRow>, ShopItemTypeCount> m_rows;
};

} // namespace client
