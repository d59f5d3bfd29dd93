#pragma once

#include "engine/base/Asset.h"

#include <map>
#include <vector>

namespace engine {

// Which bundles there are and what each depends on. It lives in the bundle named after the platform folder.
class BundleManifest final : public Asset {
public:
    static constexpr const char* Format = "manifest";
    static constexpr const char* AssetName = "Manifest";

    using Dependencies = std::map<std::string, std::vector<std::string>, std::less<>>;

    // Throws DataError when bundles depend on each other in a circle.
    explicit BundleManifest(Dependencies dependencies);

    static std::shared_ptr<BundleManifest> Parse(std::string_view bytes);
    std::string Serialize() const;

    const Dependencies& All() const { return m_dependencies; }
    std::vector<std::string> DirectDependencies(std::string_view bundle) const;

private:
    Dependencies m_dependencies;
};

} // namespace engine
