#include "client/assets/AssetLoadOperation.h"

#include "client/assets/AssetLoadManager.h"

namespace client {

bool AssetLoadOperation::Update()
{
    std::string error;
    if (const LoadedAssetBundle* loaded = AssetLoadManager::GetLoadedAssetBundle(m_assetBundleName, &error))
        m_started = Start(loaded->assetBundle);
    else
        m_failed = !error.empty() || !m_holdsReference;
    return !m_started && !m_failed;
}

void AssetLoadOperation::Unload()
{
    if (std::exchange(m_holdsReference, false))
        AssetLoadManager::UnLoadAssetBundle(m_assetBundleName);
}

AssetBundleLoadAssetFullOperation::AssetBundleLoadAssetFullOperation(std::string assetBundleName,
                                                                     std::string assetName,
                                                                     std::type_index type)
    : AssetBundleLoadAssetOperation(std::move(assetBundleName)), m_assetName(std::move(assetName)),
      m_type(type)
{}

std::shared_ptr<LoadRequest> AssetBundleLoadAssetFullOperation::Start(std::shared_ptr<Bundle> bundle)
{
    return m_request = AssetLibrary::Get().LoadAsync(std::move(bundle), m_assetName, m_type);
}

AssetBundleLoadLevelOperation::AssetBundleLoadLevelOperation(std::string assetBundleName,
                                                             std::string levelName, bool isAdditive)
    : AssetLoadOperation(std::move(assetBundleName)), m_levelName(std::move(levelName)),
      m_isAdditive(isAdditive)
{}

std::shared_ptr<LoadRequest> AssetBundleLoadLevelOperation::Start(std::shared_ptr<Bundle> bundle)
{
    const SceneMode mode = m_isAdditive ? SceneMode::Add : SceneMode::Replace;
    return m_request = AssetLibrary::Get().LoadSceneAsync(std::move(bundle), m_levelName, mode);
}

} // namespace client
