#pragma once

#include "client/core/Client.h"
#include "engine/assets/AssetLibrary.h"

namespace client {

// A load in progress; a routine can co_await it. It waits for its bundle, then for one request to the
// engine, and holds one reference on the bundle until Unload.
class AssetLoadOperation : public Operation {
public:
    // Also true when the bundle proved invalid, or the load was dropped before it began.
    bool IsDone() const override { return m_started ? m_started->IsDone() : m_failed; }
    float Progress() const { return m_started ? m_started->Progress() : 0; }
    // Gives the reference back, once however often it is called.
    void Unload();

protected:
    explicit AssetLoadOperation(std::string assetBundleName) : m_assetBundleName(std::move(assetBundleName))
    {}

private:
    friend class AssetLoadManager;

    virtual std::shared_ptr<LoadRequest> Start(std::shared_ptr<Bundle> bundle) = 0;
    // Once a frame, for as long as it answers true.
    bool Update();

    std::string m_assetBundleName;
    std::shared_ptr<LoadRequest> m_started;
    bool m_failed = false;
    bool m_holdsReference = true;
};

class AssetBundleLoadAssetOperation : public AssetLoadOperation {
public:
    // Null until done, and when the asset is missing or not a T.
    template <class T>
    std::shared_ptr<T> GetAsset() const
    {
        return std::dynamic_pointer_cast<T>(LoadedAsset());
    }

protected:
    using AssetLoadOperation::AssetLoadOperation;

private:
    virtual std::shared_ptr<Asset> LoadedAsset() const = 0;
};

class AssetBundleLoadAssetFullOperation final : public AssetBundleLoadAssetOperation {
public:
    AssetBundleLoadAssetFullOperation(std::string assetBundleName, std::string assetName,
                                      std::type_index type);

private:
    std::shared_ptr<LoadRequest> Start(std::shared_ptr<Bundle> bundle) override;
    std::shared_ptr<Asset> LoadedAsset() const override { return m_request ? m_request->Result() : nullptr; }

    std::string m_assetName;
    std::type_index m_type;
    std::shared_ptr<AssetRequest> m_request;
};

// Stands for an asset that is already at hand.
class AssetBundleLoadAssetSimulationOperation final : public AssetBundleLoadAssetOperation {
public:
    explicit AssetBundleLoadAssetSimulationOperation(std::shared_ptr<Asset> simulatedObject)
        : AssetBundleLoadAssetOperation(""), m_simulatedObject(std::move(simulatedObject))
    {}

    bool IsDone() const override { return true; }

private:
    std::shared_ptr<LoadRequest> Start(std::shared_ptr<Bundle>) override { return nullptr; }
    std::shared_ptr<Asset> LoadedAsset() const override { return m_simulatedObject; }

    std::shared_ptr<Asset> m_simulatedObject;
};

class AssetBundleLoadLevelOperation final : public AssetLoadOperation {
public:
    AssetBundleLoadLevelOperation(std::string assetBundleName, std::string levelName, bool isAdditive);

    // Done, with the scene in place.
    bool Succeeded() const { return m_request && m_request->Result(); }

private:
    std::shared_ptr<LoadRequest> Start(std::shared_ptr<Bundle> bundle) override;

    std::string m_levelName;
    bool m_isAdditive;
    std::shared_ptr<SceneRequest> m_request;
};

struct RenderAsset {
    std::string assetBundleName;
    std::string assetName;
};

} // namespace client
