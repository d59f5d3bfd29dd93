/*
 * Brings the shop's differing configuration tables into one row shape, so that a category can be
 * searched in the same way as the others. Load reads nine tables, with a small function for each
 * that says which column feeds which field. The lookups then work on those rows by id or by worn
 * value, so Load has to run before them.
 */
#include "client/ui/economy/ShopCategories.h"

#include "client/config/ConfigManager.h"

#include <algorithm>

namespace client {
namespace {

// Make turns one record into a ShopRow; the order of the table is kept. A loader that is not
// available gives an empty list, so the category simply has no rows.
template <class Loader, class Make>
std::vector<ShopRow> RowsOf(Make make)
{
    std::vector<ShopRow> rows;
    if (const Handle<Loader> loader = ConfigManager::Get<Loader>())
        for (const auto* row : loader->GetData().All())
            rows.push_back(make(*row));
    return rows;
}

// Every category's record has its id and price under the same names.
template <class Cfg>
ShopRow Priced(const Cfg& cfg)
{
    // Fields not set here or by the category's own function keep their defaults, as the model does
    // for colours and whistles.
    ShopRow row;
    row.ID = cfg.ID;
    row.CostType = cfg.CostType;
    row.CostValue = cfg.CostValue;
    return row;
}

} // namespace

// The result points into ShopCategories itself, so the caller has nothing to free; null means that
// no category has this record name.
const ShopCategory* CategoryOfRecord(std::string_view record)
{
    const auto found = std::ranges::find(ShopCategories, record, &ShopCategory::record);
    return found == ShopCategories.end() ? nullptr : &*found;
}

void ShopCatalogue::Load()
{
    // The worn value and the model are the same name here, as they are for eggs and ghosts.
    SetRows(ShopItemType::Role, RowsOf<ShopItemRoleCfgLoader>([](const ShopItemRoleCfg& cfg) {
                ShopRow row = Priced(cfg);
                row.worn = row.model = cfg.ModelName;
                row.icon = cfg.Photo;
                row.nameKey = cfg.Language;
                row.controller = cfg.Controller;
                return row;
            }));
    SetRows(ShopItemType::Weapon, RowsOf<ShopItemWeaponsCfgLoader>([](const ShopItemWeaponsCfg& cfg) {
                ShopRow row = Priced(cfg);
                row.worn = cfg.ModelName;
                // Weapons differ: the model comes from Desc, while ModelName is what counts as
                // worn.
                row.model = cfg.Desc;
                row.icon = cfg.Photo;
                row.nameKey = cfg.Language;
                row.atkDisAdd = cfg.AtkDisAdd;
                return row;
            }));
    SetRows(ShopItemType::Color, RowsOf<ShopItemColorCfgLoader>([](const ShopItemColorCfg& cfg) {
                ShopRow row = Priced(cfg);
                row.worn = cfg.NameColor;
                row.icon = cfg.Photo;
                row.nameKey = cfg.Language;
                // Points at the table's own record and does not copy it, so the row relies on the
                // loader's data staying in place.
                row.color = &cfg;
                return row;
            }));
    SetRows(ShopItemType::Egg, RowsOf<ShopItemPeggCfgLoader>([](const ShopItemPeggCfg& cfg) {
                ShopRow row = Priced(cfg);
                row.worn = row.model = cfg.ModelName;
                row.icon = cfg.Photo;
                row.nameKey = cfg.Language;
                return row;
            }));
    SetRows(ShopItemType::Whistle, RowsOf<ShopItemWhistleCfgLoader>([](const ShopItemWhistleCfg& cfg) {
                ShopRow row = Priced(cfg);
                // What is worn is the text in Desc; a whistle is otherwise known by its sound.
                row.worn = cfg.Desc;
                row.icon = cfg.Photo;
                row.nameKey = cfg.Language;
                row.soundId = cfg.SoundID;
                return row;
            }));
    SetRows(ShopItemType::Ghost, RowsOf<ShopItemGhostCfgLoader>([](const ShopItemGhostCfg& cfg) {
                ShopRow row = Priced(cfg);
                row.worn = row.model = cfg.ModelName;
                row.icon = cfg.Photo;
                row.nameKey = cfg.Language;
                return row;
            }));
    // For these three the one name is the worn value, the socket's child, the icon and the text's key.
    SetRows(ShopItemType::Effect, RowsOf<ShopItemEffectsCfgLoader>([](const ShopItemEffectsCfg& cfg) {
                ShopRow row = Priced(cfg);
                row.worn = row.model = row.icon = row.nameKey = cfg.EffectName;
                return row;
            }));
    SetRows(ShopItemType::Head, RowsOf<ShopItemHeadCfgLoader>([](const ShopItemHeadCfg& cfg) {
                ShopRow row = Priced(cfg);
                row.worn = row.model = row.icon = row.nameKey = cfg.HeadName;
                return row;
            }));
    SetRows(ShopItemType::Waist, RowsOf<ShopItemWaistCfgLoader>([](const ShopItemWaistCfg& cfg) {
                ShopRow row = Priced(cfg);
                row.worn = row.model = row.icon = row.nameKey = cfg.WaistName;
                return row;
            }));
}

// The position counts from 0 within the category, and -1 means the id is not there. It indexes
// Rows of the same type only.
int ShopCatalogue::PositionOf(ShopItemType type, int id) const
{
    const std::vector<ShopRow>& rows = Rows(type);
    const auto found = std::ranges::find(rows, id, &ShopRow::ID);
    return found == rows.end() ? -1 : static_cast<int>(found - rows.begin());
}

// Goes from a worn value back to its row. If several rows share the value, the first in table
// order is found.
int ShopCatalogue::PositionOfWorn(ShopItemType type, std::string_view worn) const
{
    const std::vector<ShopRow>& rows = Rows(type);
    const auto found = std::ranges::find(rows, worn, &ShopRow::worn);
    return found == rows.end() ? -1 : static_cast<int>(found - rows.begin());
}

// Returns a copy, and a default row for an unknown id, so callers need no null check but cannot
// tell a miss by a pointer.
ShopRow ShopCatalogue::Find(ShopItemType type, int id) const
{
    const int at = PositionOf(type, id);
    return at < 0 ? ShopRow{} : Rows(type)[at];
}

// Differs from Find only on a miss: with rows 3 and 5, id 9 gives row 3 here and a default row
// there. An empty category gives a default row in both, which is why front() is guarded.
ShopRow ShopCatalogue::FindOrFirst(ShopItemType type, int id) const
{
    const int at = PositionOf(type, id);
    if (at >= 0)
        return Rows(type)[at];
    return Rows(type).empty() ? ShopRow{} : Rows(type).front();
}

} // namespace client
