/*
 * Loads the warehouse props in two stages and looks them up by scene, type or model. A row of the
 * "item" table is not stored itself; it names documents, whose props go into m_data.
 */
#include "client/config/WareTables.h"

#include "client/core/LogInfo.h"

namespace client {

ConfigRows<WarehouseItemCfg> WareItemCfgLoader::GetSceneItem(int sceneid) const
{
    return m_data.Where(&WarehouseItemCfg::SceneID, sceneid);
}

ConfigRows<WarehouseItemCfg> WareItemCfgLoader::GetSceneItemByType(int sceneid, WareItemType type) const
{
    // Indexed by WareItemType, so the order must match the enum: Prop_SR is 3 and gives "Prop_SR".
    constexpr std::string_view Names[] = {"All", "Prop_N", "Prop_R", "Prop_SR", "Prop_SSR"};
    const auto index = static_cast<std::size_t>(type);
    // A negative type turns into a huge index and is caught here too.
    if (index >= std::size(Names))
        return {};
    ConfigRows<WarehouseItemCfg> items = GetSceneItem(sceneid);
    std::erase_if(items, [&](const WarehouseItemCfg* item) { return item->ItemType != Names[index]; });
    return items;
}

std::string WareItemCfgLoader::GetItemType(std::string_view name) const
{
    return ValueOr(m_data.First(&WarehouseItemCfg::name, name), &WarehouseItemCfg::ItemType);
}

CharacterInfo WareItemCfgLoader::GetInfoByName(std::string_view modelname) const
{
    // C becomes the y of the centre, with x and z at 0.
    if (const WarehouseItemCfg* item = m_data.First(&WarehouseItemCfg::name, modelname))
        return {.center = {0, item->C, 0}, .height = item->H, .radius = item->R};
    LogInfo::Log("暂未找到模型:" + std::string(modelname));
    return {};
}

void WareItemCfgLoader::OnReadRow(Item row)
{
    // The documents share one table, so a prop whose ID was read before replaces the earlier one,
    // even across documents.
    const auto store = [this](WarehouseItemCfg item) { m_data.Replace(item.ID, std::move(item)); };
    for (const std::string& name : DocumentNames(row.value))
        ReadWareHouseConfig(name, RowSink::To<WarehouseItemCfg>(store));
}

} // namespace client
