/*
 * Sells cosmetics, records who owns and wears what, and puts the worn item on the player as a
 * property. A table of categories ties an ownership record, a worn property and two client
 * messages to a function that reads the goods from the config, so the same code serves skins,
 * weapons and the rest. Login fills the records and gives a default, buying stamps a time on a
 * row, and putting on moves the in-use mark. Wear then derives the property from that mark, so the
 * record has to be changed before it is called.
 */
#include "standin/topics/ShopTopic.h"

#include "client/config/ShopTables.h"
#include "standin/Player.h"
#include "standin/Server.h"
#include "standin/topics/Purse.h"
#include "standin/topics/WorldTopic.h"

namespace standin {

struct ShopTopic::Item {
    int id = 0;
    int costType = 0;
    int costValue = 0;
    // The value that the category's worn property takes while this item is in use, such as a
    // model's name.
    std::string worn;
};

// What sets one kind of thing apart from another. The views point at string literals, so they stay
// valid for the whole run.
struct ShopTopic::Category {
    std::string_view record;
    std::string_view wornProperty;
    CLIENT_CUSTOM_MESSAGE_ENUM buy;
    CLIENT_CUSTOM_MESSAGE_ENUM puton;
    std::vector<Item> (*items)(Tables& tables);
};

namespace {

// The columns of every ownership record.
constexpr int IdColumn = 0;
// 0 means not owned, GivenTime means given, and a larger value is the time of purchase in seconds.
constexpr int BoughtColumn = 1;
// 1 in the row that is worn and 0 in the others; Wear and OnLogin find the worn item by looking
// for the 1.
constexpr int InUseColumn = 2;

// Worn is a pointer to the config column that ends up in Item::worn, which lets one template read
// tables whose columns have different names.
template <class Loader, auto Worn>
std::vector<ShopTopic::Item> ItemsOf(Tables& tables)
{
    std::vector<ShopTopic::Item> items;
    for (const auto* row : tables.Get<Loader>().GetData().All())
        items.push_back({row->ID, row->CostType, row->CostValue, row->*Worn});
    return items;
}

} // namespace

// The client keeps a table like this one; two tables catch a mistake that one shared table would hide.
static const ShopTopic::Category Categories[] = {
    {"SkinRec", "ModelName", CLIENT_CUSTOMMSG_SKIN_BUY, CLIENT_CUSTOMMSG_SKIN_PUTON,
     &ItemsOf<ShopItemRoleCfgLoader, &ShopItemRoleCfg::ModelName>},
    {"WeaponRec", "Weapon", CLIENT_CUSTOMMSG_WEAPON_BUY, CLIENT_CUSTOMMSG_WEAPON_PUTON,
     &ItemsOf<ShopItemWeaponsCfgLoader, &ShopItemWeaponsCfg::ModelName>},
    {"NameColorRec", "NameColor", CLIENT_CUSTOMMSG_NAME_COLOR_BUY, CLIENT_CUSTOMMSG_NAME_COLOR_SET,
     &ItemsOf<ShopItemColorCfgLoader, &ShopItemColorCfg::NameColor>},
    {"RubberRec", "Rubber", CLIENT_CUSTOMMSG_RUBBER_BUY, CLIENT_CUSTOMMSG_RUBBER_PUTON,
     &ItemsOf<ShopItemPeggCfgLoader, &ShopItemPeggCfg::ModelName>},
    {"WhistleRec", "Whistle", CLIENT_CUSTOMMSG_WHISTLE_BUY, CLIENT_CUSTOMMSG_WHISTLE_PUTON,
     &ItemsOf<ShopItemWhistleCfgLoader, &ShopItemWhistleCfg::Desc>},
    {"GhostRec", "Ghost", CLIENT_CUSTOMMSG_GHOST_BUY, CLIENT_CUSTOMMSG_GHOST_PUTON,
     &ItemsOf<ShopItemGhostCfgLoader, &ShopItemGhostCfg::ModelName>},
    {"EffectRec", "Effect", CLIENT_CUSTOMMSG_EFFECT_BUY, CLIENT_CUSTOMMSG_EFFECT_PUTON,
     &ItemsOf<ShopItemEffectsCfgLoader, &ShopItemEffectsCfg::EffectName>},
    {"HeadDecorationRec", "HeadDecoration", CLIENT_CUSTOMMSG_HEAD_DECORATION_BUY,
     CLIENT_CUSTOMMSG_HEAD_DECORATION_PUTON, &ItemsOf<ShopItemHeadCfgLoader, &ShopItemHeadCfg::HeadName>},
    {"WaistDecorationRec", "WaistDecoration", CLIENT_CUSTOMMSG_WAIST_DECORATION_BUY,
     CLIENT_CUSTOMMSG_WAIST_DECORATION_PUTON, &ItemsOf<ShopItemWaistCfgLoader, &ShopItemWaistCfg::WaistName>},
};

ShopTopic::ShopTopic(Server& server) : Topic(server)
{
    // The balances are saved, while the worn properties are not: login works those out again from
    // the saved records.
    Property("GoldCoin", SC_TYPE_DWORD, Saved);
    Property("Diamonds", SC_TYPE_DWORD, Saved);
    Property("Fragment", SC_TYPE_DWORD, Saved);
    Property("ModelName", SC_TYPE_STRING);
    for (const Category& category : Categories) {
        // ModelName, the skins' property, is registered just above.
        if (category.wornProperty != "ModelName")
            Property(std::string(category.wornProperty), SC_TYPE_STRING);
        Record(std::string(category.record), {SC_TYPE_DWORD, SC_TYPE_DWORD, SC_TYPE_DWORD}, Private | Saved);
        // Capturing the category by reference is sound because the table is static and outlives
        // the handlers.
        On(category.buy,
           [this, &category](Player& player, CustomParam& args) { Buy(player, args, category); });
        On(category.puton,
           [this, &category](Player& player, CustomParam& args) { PutOn(player, args, category); });
    }
    Command("cosmetics", "gives you everything in the shop", &ShopTopic::GiveAll);
}

std::vector<ShopTopic::Item> ShopTopic::ItemsOf(const Category& category) const
{
    return category.items(m_server.GetTables());
}

// Every item has a row before it is bought, because the client fills a cell only where a row exists and
// follows changes of cells, not new rows. By default the outfit of the role chosen at its making is owned and
// worn, and in the other categories the first item.
void ShopTopic::OnLogin(Player& player)
{
    const std::string roleModel = WorldTopic::RoleModel(m_server, player);
    for (const Category& category : Categories) {
        const std::vector<Item> items = ItemsOf(category);
        // An empty table has nothing to give, and items.front() below needs at least one item.
        if (items.empty())
            continue;
        for (const Item& item : items)
            if (player.FindRow(category.record, IdColumn, item.id) < 0)
                player.AddRow(category.record, item.id, 0, 0);
        // Only the first category, the skins, uses this match; a role whose model is not for sale
        // falls back to the first item there too.
        const auto own = std::ranges::find(items, roleModel, &Item::worn);
        const Item& given = &category == &Categories[0] && own != items.end() ? *own : items.front();
        // This row exists, since the loop above has added those that were missing.
        const int givenRow = player.FindRow(category.record, IdColumn, given.id);
        const int firstRow = player.FindRow(category.record, IdColumn, items.front().id);
        const int wornRow = player.FindRow(category.record, InUseColumn, 1);
        // A role saved before it was given its own outfit wears the first one, which it never chose.
        const bool ungiven = player.Cell(category.record, givenRow, BoughtColumn).GetInt() <= 0;
        if (ungiven)
            player.SetCell(category.record, givenRow, BoughtColumn, GivenTime);
        // Say the role's outfit is in row 2, not yet owned, and row 0 is worn: row 0 is cleared
        // and row 2 put in use. Had the player been wearing row 1, that choice would stay. On
        // later logins the outfit is already owned, so even a worn first row is left alone.
        if (wornRow < 0 || (ungiven && wornRow == firstRow && wornRow != givenRow)) {
            if (wornRow >= 0)
                player.SetCell(category.record, wornRow, InUseColumn, 0);
            player.SetCell(category.record, givenRow, InUseColumn, 1);
        }
        Wear(player, category);
    }
}

// After the world has dressed the player by its role.
void ShopTopic::OnEnterStage(Player& player, Stage& /*stage*/)
{
    // Entering a stage sets ModelName back to the role's model; the other worn properties are not
    // touched there and keep their values.
    Wear(player, Categories[0]);
}

// Goes from the in-use row to its id, and from the id to the config item. With no row in use, or
// an id that the table no longer has, the property keeps its old value.
void ShopTopic::Wear(Player& player, const Category& category)
{
    const int row = player.FindRow(category.record, InUseColumn, 1);
    if (row < 0)
        return;
    const int id = player.Cell(category.record, row, IdColumn).GetInt();
    for (const Item& item : ItemsOf(category))
        if (item.id == id)
            return player.Set(category.wornProperty, item.worn);
}

void ShopTopic::Buy(Player& player, CustomParam& args, const Category& category)
{
    const int id = args.ReadNextInt32();
    // Kept in a variable because the iterator found below points into it.
    const std::vector<Item> items = ItemsOf(category);
    const auto item = std::ranges::find(items, id, &Item::id);
    const int row = player.FindRow(category.record, IdColumn, id);
    if (item == items.end() || row < 0)
        return player.Tell("shop_not_for_sale");
    // Buying an owned item again must not cost anything, so this comes before the payment.
    if (player.Cell(category.record, row, BoughtColumn).GetInt() > 0)
        return;
    // Payment comes before the row is marked, so a player who lacks the funds gets nothing.
    if (!Purse::Take(player, item->costType, item->costValue))
        return;
    // The clock is in milliseconds. The lower bound of 2 keeps a purchase distinct from a gift
    // even when the clock is near zero: 1500 ms would give 1, which is GivenTime.
    player.SetCell(category.record, row, BoughtColumn,
                   std::max(static_cast<int>(m_server.Now() / 1000), GivenTime + 1));
    for (const auto& listener : m_boughtListeners)
        listener(player);
}

// Gifts and purchases both count as owned, since either leaves a time above 0.
void ShopTopic::PutOn(Player& player, CustomParam& args, const Category& category)
{
    const int id = args.ReadNextInt32();
    const int row = player.FindRow(category.record, IdColumn, id);
    if (row < 0 || player.Cell(category.record, row, BoughtColumn).GetInt() <= 0)
        return player.Tell("shop_not_owned");
    // The old mark goes before the new one is set, so that no two rows are in use at once.
    for (int other = 0; other < static_cast<int>(player.Rows(category.record).size()); ++other)
        if (other != row && player.Cell(category.record, other, InUseColumn).GetInt() != 0)
            player.SetCell(category.record, other, InUseColumn, 0);
    player.SetCell(category.record, row, InUseColumn, 1);
    Wear(player, category);
}

// Rows already owned keep their time, so real purchases can still be told from gifts. Nothing is
// paid, no purchase listener runs, and what the player wears does not change.
std::string ShopTopic::GiveAll(Player& player)
{
    for (const Category& category : Categories)
        for (int row = 0; row < static_cast<int>(player.Rows(category.record).size()); ++row)
            if (player.Cell(category.record, row, BoughtColumn).GetInt() <= 0)
                player.SetCell(category.record, row, BoughtColumn, GivenTime);
    return "everything in the shop is yours";
}

} // namespace standin
