#pragma once

#include "client/config/ConfigLoaderBase.h"
#include "engine/assets/BundleFile.h"
#include "standin/StandIn.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <typeindex>

namespace standin {

// The client's own tables, read by its own loaders from the compiled content, each when first asked for.
class Tables {
public:
    // Throws when the content is missing.
    explicit Tables(const std::filesystem::path& contentFolder);

    template <class Loader>
    const Loader& Get()
    {
        std::unique_ptr<ConfigLoaderBase>& slot = m_loaders[typeid(Loader)];
        if (!slot) {
            auto loader = std::make_unique<Loader>();
            loader->LoadFrom(m_bundle);
            slot = std::move(loader);
        }
        return static_cast<const Loader&>(*slot);
    }

    // A document that is kept with the tables, as it stands.
    std::optional<std::string_view> Document(std::string_view name) const;
    // The first scene of one of the SceneTypes. Throws when there is none.
    int SceneOfType(int sceneType);

private:
    BundleFile m_bundle;
    std::map<std::type_index, std::unique_ptr<ConfigLoaderBase>> m_loaders;
};

} // namespace standin
