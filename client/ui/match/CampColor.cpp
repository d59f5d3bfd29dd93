/*
 * Looks up a camp's colour in the miscellaneous table, one fixed row for each side, and gives an
 * empty string for other camps or a missing row.
 */
#include "client/ui/match/CampColor.h"

#include "client/config/ConfigManager.h"
#include "client/config/PresentationTables.h"

namespace client {

std::string CampColor(PlayerType camp)
{
    constexpr int SeekerRow = 4;
    constexpr int HiderRow = 5;
    if (camp != PlayerType::Seeker && camp != PlayerType::Hider)
        return "";
    const MiscellaneousCfg* row = ConfigManager::Get<MiscellaneousCfgLoader>()->GetValue(
        camp == PlayerType::Seeker ? SeekerRow : HiderRow);
    return row ? row->Item : "";
}

} // namespace client
