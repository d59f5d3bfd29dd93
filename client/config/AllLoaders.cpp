#include "client/config/AllLoaders.h"

#include "client/config/ConfigManager.h"

namespace client {

// Apart from the rest of the manager, as it instantiates every table.
void ConfigManager::CreateLoaders()
{
    AllLoaders::ForEach([this]<class Loader> { Register(std::unique_ptr<ConfigLoaderBase>(new Loader)); });
}

} // namespace client
