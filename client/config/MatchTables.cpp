/*
 * Holds the match lookups that need the log or a random draw.
 */
#include "client/config/MatchTables.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"

namespace client {

const NpcMainCfg* NpcMianCfgLoader::GetValue(int storeId) const
{
    const NpcMainCfg* row = m_data.Find(storeId);
    if (!row)
        Log::Error("Failed to get skill main config value {}", storeId);
    return row;
}

int MapTextureCfgLoader::GetRandomScenId() const
{
    // Draws a position in the row list, not an ID, so gaps between IDs do not matter.
    return m_data.Count() == 0 ? 0 : m_data.All()[Random::Range(0, m_data.Count())]->SceneID;
}

} // namespace client
