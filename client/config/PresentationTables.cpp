/*
 * Gathers the rows marked as scene music on each call, then draws one by its position in that
 * list.
 */
#include "client/config/PresentationTables.h"

#include "engine/base/Random.h"

namespace client {

int AudioCfgLoader::GetRandomSceneAudio() const
{
    const ConfigRows<AudioCfg> music = m_data.Where(&AudioCfg::SceneBGM, 1);
    return music.empty() ? 0 : music[Random::Range(0, static_cast<int>(music.size()))]->ID;
}

} // namespace client
