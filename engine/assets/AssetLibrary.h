#pragma once

#include "engine/assets/Bundle.h"
#include "engine/assets/LoadRequest.h"
#include "engine/base/Service.h"

#include <filesystem>

namespace engine {

class Template;

// What a decoder gets. The bytes last as long as the bundle.
struct AssetSource {
    std::string_view name;
    std::string_view bytes;
    std::shared_ptr<Bundle> bundle;
};

using BundleRequest = LoadRequestFor<Bundle>;
using AssetRequest = LoadRequestFor<Asset>;
// Its result is the scene's template once the scene is in place.
using SceneRequest = LoadRequestFor<Template>;

enum class SceneMode { Replace, Add };

// The open bundles, the built-in resources, and the decoders that turn a bundle's bytes into assets.
class AssetLibrary : public Service<AssetLibrary> {
public:
    // The bundle of built-in resources, which every other bundle may refer into.
    static constexpr std::string_view BuiltInName = "builtin";

    // Throws DataError for bytes that it cannot read.
    using Decoder = std::function<std::shared_ptr<Asset>(const AssetSource&)>;

    ~AssetLibrary();

    // One format may read as several types, and one type from several formats.
    template <class T>
    void AddDecoder(std::string format, std::shared_ptr<T> (*decode)(const AssetSource&))
    {
        m_decoders[{std::move(format), typeid(T)}] = decode;
    }

    const Decoder* FindDecoder(const std::string& format, std::type_index type) const;

    // Throws, naming the file, when the installation's content is missing or damaged.
    void OpenBuiltIn(const std::filesystem::path& contentFolder);

    template <class T>
    static std::shared_ptr<T> BuiltIn(std::string_view name)
    {
        const std::shared_ptr<Bundle>& bundle = Get().m_builtIn;
        return bundle ? bundle->Load<T>(name) : nullptr;
    }

    // Null, with a warning that says why, when the file is not a bundle. References lead into the
    // dependencies that are open at this moment.
    std::shared_ptr<Bundle> Open(const std::filesystem::path& file);
    std::shared_ptr<Bundle> Open(BundleFile file);

    // A bundle that its request alone holds is closed with the request.
    std::shared_ptr<BundleRequest> OpenAsync(std::filesystem::path file);
    std::shared_ptr<AssetRequest> LoadAsync(std::shared_ptr<Bundle> bundle, std::string name,
                                            std::type_index type);
    std::shared_ptr<SceneRequest> LoadSceneAsync(std::shared_ptr<Bundle> bundle, std::string name,
                                                 SceneMode mode);
    static void LoadScene(const Template& scene, SceneMode mode);

    // Frees the decoded assets that nothing uses. Bundles stay open.
    void ReleaseUnusedAssets();
    std::size_t OpenBundleCount() const { return OpenBundles().size(); }

    void RunRequests();

private:
    template <class T>
    std::shared_ptr<LoadRequestFor<T>> Enqueue(std::function<std::shared_ptr<T>()> load);
    std::vector<std::shared_ptr<Bundle>> OpenBundles() const;

    std::map<std::pair<std::string, std::type_index>, Decoder> m_decoders;
    std::shared_ptr<Bundle> m_builtIn;
    std::vector<std::weak_ptr<Bundle>> m_bundles;
    std::vector<std::weak_ptr<LoadRequest>> m_requests;
};

} // namespace engine
