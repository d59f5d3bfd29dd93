/*
 * Keeps a record of disguises for each map in the warehouse's table and sells them for fragments.
 * Login adds the rows that are missing, a purchase checks the config and the record before it
 * takes payment, and Grant is the one place that marks a prop owned and tells the listeners.
 */
#include "standin/topics/WarehouseTopic.h"

#include "client/config/WareTables.h"
#include "standin/Server.h"
#include "standin/topics/Purse.h"

#include <fmt/format.h>

namespace standin {
namespace {

constexpr int NameColumn = 0;
constexpr int StateColumn = 1;
constexpr int Owned = 1;
// The cost type that Purse is given for fragments, both when paying and when giving.
constexpr int FragmentCost = 3;

} // namespace

WarehouseTopic::WarehouseTopic(Server& server) : Topic(server)
{
    Property("Fragment", SC_TYPE_DWORD, Saved);
    // The records are named after the config's maps, so the tables have to be readable when this
    // topic is built.
    for (const int scene : Maps())
        Record(StoreOf(scene), {SC_TYPE_STRING, SC_TYPE_DWORD}, Private | Saved);
    On(CLIENT_CUSTOMMSG_PROP_BUY, &WarehouseTopic::OnBuy);
}

// Scene 12, for example, has its record under "CloneStore12".
std::string WarehouseTopic::StoreOf(int scene)
{
    return fmt::format("CloneStore{}", scene);
}

std::vector<int> WarehouseTopic::Maps() const
{
    std::vector<int> maps;
    for (const WareListCfg* map : m_server.GetTables().Get<WareListCfgLoader>().GetMapList())
        maps.push_back(map->SceneID);
    return maps;
}

void WarehouseTopic::OnPlayerCreated(Player& player)
{
    // A balance that is already there is not topped up.
    if (player.Int("Fragment") == 0)
        Purse::Give(player, FragmentCost, StartingFragments);
}

// A row for every prop before it is owned, so that buying changes a cell.
void WarehouseTopic::OnLogin(Player& player)
{
    const WareItemCfgLoader& items = m_server.GetTables().Get<WareItemCfgLoader>();
    for (const int scene : Maps())
        for (const WarehouseItemCfg* prop : items.GetSceneItem(scene))
            if (player.FindRow(StoreOf(scene), NameColumn, prop->name) < 0)
                player.AddRow(StoreOf(scene), prop->name, 0);
}

// Charges nothing itself; OnBuy takes the payment first. Listeners run after the cell is set, so
// they find the prop owned.
bool WarehouseTopic::Grant(Player& player, int scene, const std::string& prop)
{
    const int row = player.FindRow(StoreOf(scene), NameColumn, prop);
    if (row < 0 || player.Cell(StoreOf(scene), row, StateColumn).GetInt() == Owned)
        return false;
    player.SetCell(StoreOf(scene), row, StateColumn, Owned);
    for (const auto& listener : m_gainedListeners)
        listener(player);
    return true;
}

void WarehouseTopic::OnBuy(Player& player, CustomParam& args)
{
    const int scene = args.ReadNextInt32();
    const std::string name = args.ReadNextString();
    const WareItemCfgLoader& items = m_server.GetTables().Get<WareItemCfgLoader>();
    const ConfigRows<WarehouseItemCfg> props = items.GetSceneItem(scene);
    const auto prop = std::ranges::find(props, name, &WarehouseItemCfg::name);
    const int row = player.FindRow(StoreOf(scene), NameColumn, name);
    // The config supplies the price and the record the cell to mark, so a prop needs both.
    if (prop == props.end() || row < 0)
        return player.Tell("ware_not_for_sale");
    // Checked before payment, because Grant would refuse an owned prop only after the fragments
    // were gone.
    if (player.Cell(StoreOf(scene), row, StateColumn).GetInt() == Owned)
        return player.Tell("ware_owned_already");
    if (Purse::Take(player, FragmentCost, (*prop)->fmt))
        Grant(player, scene, name);
}

} // namespace standin
