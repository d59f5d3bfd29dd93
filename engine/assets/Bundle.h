#pragma once

#include "engine/assets/BundleFile.h"
#include "engine/base/Asset.h"

#include <map>

namespace engine {

// An open bundle. Assets are decoded when first asked for and shared from then on.
class Bundle final : public AssetResolver, public std::enable_shared_from_this<Bundle> {
public:
    Bundle(BundleFile file, std::vector<std::shared_ptr<Bundle>> dependencies);

    const std::string& Name() const { return m_file.name; }
    const std::vector<BundleFile::Entry>& Entries() const { return m_file.entries; }

    // Null when there is no asset of that name that reads as that type. A damaged one is logged too.
    std::shared_ptr<Asset> Load(std::string_view name, std::type_index type);

    template <class T>
    std::shared_ptr<T> Load(std::string_view name)
    {
        return std::dynamic_pointer_cast<T>(Load(name, typeid(T)));
    }

    using AssetResolver::Resolve;
    std::shared_ptr<Asset> Resolve(std::string_view reference, std::type_index type) override;

    // Closes the bundle and lets go of its assets. Those that someone holds stay whole.
    void Unload();

private:
    friend class AssetLibrary;

    struct Decoded {
        std::weak_ptr<Asset> asset;
        // Keeps the asset between uses while the bundle is open.
        std::shared_ptr<Asset> pin;
        bool decoding = false;
    };

    void ReleaseUnused();

    BundleFile m_file;
    std::vector<std::shared_ptr<Bundle>> m_dependencies;
    std::map<std::pair<const BundleFile::Entry*, std::type_index>, Decoded> m_decoded;
    bool m_open = true;
};

} // namespace engine
