/*
 * Reads the whole config bundle into memory once, on construction, and answers lookups from it.
 * Table loaders take their data from that bundle, and SceneOfType goes through one of them.
 */
#include "standin/Tables.h"

#include "client/config/SceneTables.h"
#include "engine/base/Bytes.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "engine/host/Device.h"

#include <fmt/format.h>

namespace standin {

Tables::Tables(const std::filesystem::path& contentFolder)
{
    const std::filesystem::path file = contentFolder / PlatformFolder(Platform::Linux) / ConfigBundle;
    const std::optional<std::string> bytes = ReadFile(file);
    if (!bytes)
        throw DataError(fmt::format("cannot read {}", file.string()));
    m_bundle = BundleFile::Parse(*bytes);
}

std::optional<std::string_view> Tables::Document(std::string_view name) const
{
    for (const BundleFile::Entry& entry : m_bundle.entries) {
        // Case is ignored, and the first match in bundle order wins.
        if (EqualsIgnoreCase(entry.name, name))
            return entry.bytes;
    }
    return std::nullopt;
}

int Tables::SceneOfType(int sceneType)
{
    const auto& scenes = Get<SceneListCfgLoader>();
    // The order of GetKeys decides which scene is found when several share a type.
    for (const int sceneId : scenes.GetKeys()) {
        if (scenes.GetConfig(sceneId)->SceneType == sceneType)
            return sceneId;
    }
    throw DataError(fmt::format("the scene list has no scene of type {}", sceneType));
}

} // namespace standin
