/*
 * Runs engine frames on the calling thread until the configuration loader reports that it is done,
 * with no time limit of its own.
 */
#include "tests/support/Tables.h"

#include "client/config/ConfigManager.h"
#include "engine/Engine.h"

namespace tests {

void LoadTables()
{
    client::ConfigManager::CreateInstance();
    while (!client::ConfigManager::isDone())
        engine::Engine::Get().RunFrame();
}

} // namespace tests
