#pragma once

#include "client/assets/AssetLoadOperation.h"
#include "client/core/ManagerTemplate.h"
#include "engine/assets/BundleManifest.h"

#include <set>

namespace client {

struct LoadedAssetBundle {
    std::shared_ptr<Bundle> assetBundle;
    int referencedCount = 0;
};

// The only way to content in bundles. Each load takes one reference on its bundle, and through it on every
// dependency, even when the asset is missing; UnLoadAssetBundle gives one back. Nothing here throws.
class AssetLoadManager final : public ManagerTemplate<AssetLoadManager> {
public:
    static constexpr float GC_CHECK_TIME = 90;

    using AssetOperation = std::shared_ptr<AssetBundleLoadAssetOperation>;

    static void LoadAssetBundle(const std::string& assetBundleName);
    static std::shared_ptr<Asset> LoadAsset(const std::string& assetBundleName, std::string_view assetName,
                                            std::type_index type);
    static AssetOperation LoadAssetAsync(const std::string& assetBundleName, std::string assetName,
                                         std::type_index type);
    static std::shared_ptr<AssetBundleLoadLevelOperation>
    LoadLevelAsync(const std::string& assetBundleName, std::string levelName, bool isAdditive);
    static void UnLoadAssetBundle(const std::string& assetBundleName);

    template <class T>
    static std::shared_ptr<T> LoadAsset(const std::string& assetBundleName, std::string_view assetName)
    {
        return std::dynamic_pointer_cast<T>(LoadAsset(assetBundleName, assetName, typeid(T)));
    }

    template <class T>
    static AssetOperation LoadAssetAsync(const std::string& assetBundleName, std::string assetName)
    {
        return LoadAssetAsync(assetBundleName, std::move(assetName), typeid(T));
    }

    // The same loads, after which the bundle and its dependencies are never unloaded.
    static void PreSaveLoadAssetBundle(const std::string& assetBundleName);
    static AssetOperation PreSaveLoadAssetAsync(const std::string& assetBundleName, std::string assetName,
                                                std::type_index type);

    template <class T>
    static std::shared_ptr<T> PreSaveLoadAsset(const std::string& assetBundleName, std::string_view assetName)
    {
        Self().Presave(assetBundleName);
        return LoadAsset<T>(assetBundleName, assetName);
    }

    // Null while the bundle is not loaded. For an invalid one, `error` gets the reason.
    static const LoadedAssetBundle* GetLoadedAssetBundle(const std::string& assetBundleName,
                                                         std::string* error = nullptr);
    // A missing file shows later, as an invalid bundle.
    static bool AssetBundleFileExists(std::string_view /*assetBundleName*/) { return true; }
    static bool SimulateAssetBundleInEditor() { return false; }
    // The sum over all loaded bundles.
    static int ReferenceCount();

    // Before a scene change: drops the loads that are still pending.
    static void OnDispose();

private:
    // A bundle that someone asked for: pending, then loaded or, for the rest of the run, invalid.
    struct BundleState : LoadedAssetBundle {
        std::vector<std::string> dependencies;
        std::shared_ptr<BundleRequest> request;
        bool invalid = false;

        bool IsPending() const { return !assetBundle && !invalid; }
    };

    enum class Timing { Now, Later };

    void InitManager() override;
    void OnFrame() override;
    void UpdateTasks();

    BundleState* Find(const std::string& name);
    std::vector<std::string> DependenciesOf(const std::string& name) const;
    void Enqueue(std::shared_ptr<AssetLoadOperation> operation);
    void Acquire(const std::string& name, Timing timing);
    static void FinishLoading(const std::string& name, BundleState& state);
    void Release(const std::string& name);
    void Presave(const std::string& name);

    std::shared_ptr<BundleManifest> m_assetBundleManifest;
    std::map<std::string, BundleState> m_bundles;
    std::vector<std::shared_ptr<AssetLoadOperation>> m_inProgressOperations;
    std::set<std::string> m_presaveAssetBundleNames;
    float m_gcTimer = 0;
};

} // namespace client
