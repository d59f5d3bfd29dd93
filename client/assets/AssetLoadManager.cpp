/*
 * Loads bundles and the assets in them, and counts who uses them. Acquire takes references on a
 * bundle and its dependencies, and Release gives them back and unloads at zero. A synchronous load
 * finishes inside Acquire; an asynchronous one leaves the bundle pending and queues an operation,
 * and OnFrame advances both. The state of each requested bundle is in m_bundles, where one that
 * failed stays as invalid.
 */
#include "client/assets/AssetLoadManager.h"

#include "client/assets/Utility.h"
#include "client/config/GameInfoManager.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"

#include <algorithm>

namespace client {

void AssetLoadManager::InitManager()
{
    // While this runs the manifest pointer is still null, so the manifest's own bundle gets no
    // dependencies. If the load fails, the same holds for each bundle after it.
    m_assetBundleManifest = LoadAsset<BundleManifest>(Utility::PlatformName(), BundleManifest::AssetName);
}

void AssetLoadManager::LoadAssetBundle(const std::string& assetBundleName)
{
    Self().Acquire(assetBundleName, Timing::Now);
}

std::shared_ptr<Asset> AssetLoadManager::LoadAsset(const std::string& assetBundleName,
                                                   std::string_view assetName, std::type_index type)
{
    LoadAssetBundle(assetBundleName);
    const LoadedAssetBundle* loaded = GetLoadedAssetBundle(assetBundleName);
    return loaded ? loaded->assetBundle->Load(assetName, type) : nullptr;
}

AssetLoadManager::AssetOperation AssetLoadManager::LoadAssetAsync(const std::string& assetBundleName,
                                                                  std::string assetName, std::type_index type)
{
    auto operation =
        std::make_shared<AssetBundleLoadAssetFullOperation>(assetBundleName, std::move(assetName), type);
    Self().Enqueue(operation);
    return operation;
}

std::shared_ptr<AssetBundleLoadLevelOperation>
AssetLoadManager::LoadLevelAsync(const std::string& assetBundleName, std::string levelName, bool isAdditive)
{
    auto operation =
        std::make_shared<AssetBundleLoadLevelOperation>(assetBundleName, std::move(levelName), isAdditive);
    Self().Enqueue(operation);
    return operation;
}

void AssetLoadManager::UnLoadAssetBundle(const std::string& assetBundleName)
{
    Self().Release(assetBundleName);
}

void AssetLoadManager::PreSaveLoadAssetBundle(const std::string& assetBundleName)
{
    Self().Presave(assetBundleName);
    LoadAssetBundle(assetBundleName);
}

AssetLoadManager::AssetOperation AssetLoadManager::PreSaveLoadAssetAsync(const std::string& assetBundleName,
                                                                         std::string assetName,
                                                                         std::type_index type)
{
    Self().Presave(assetBundleName);
    return LoadAssetAsync(assetBundleName, std::move(assetName), type);
}

const LoadedAssetBundle* AssetLoadManager::GetLoadedAssetBundle(const std::string& assetBundleName,
                                                                std::string* error)
{
    const BundleState* state = Self().Find(assetBundleName);
    // The error text is written only for an invalid bundle; for a pending or unknown one the
    // caller's string stays untouched.
    if (state && state->invalid && error)
        *error = fmt::format("[AssetLoadManager]:{0} is not a valid asset bundle.", assetBundleName);
    return state && state->assetBundle ? state : nullptr;
}

int AssetLoadManager::ReferenceCount()
{
    int count = 0;
    for (const auto& [name, state] : Self().m_bundles)
        count += state.assetBundle ? state.referencedCount : 0;
    return count;
}

void AssetLoadManager::OnDispose()
{
    // With the requests dropped, a Release that reaches zero finds neither bundle nor request and
    // just erases the entry. A pending bundle that is presaved keeps its entry, and UpdateTasks
    // opens it anew.
    for (auto& [name, state] : Self().m_bundles)
        state.request = nullptr;

    // Every pending bundle is there for one of these, so giving their references back cancels it.
    for (const auto& operation : std::exchange(Self().m_inProgressOperations, {})) {
        operation->m_failed = true;
        // Only references on bundles that are not loaded are given back here; those on loaded ones
        // stay counted.
        if (!GetLoadedAssetBundle(operation->m_assetBundleName))
            operation->Unload();
    }
}

void AssetLoadManager::OnFrame()
{
    // Runs before the operations, so they can use a bundle on the frame it finishes. An operation
    // whose Update returns false leaves the queue.
    UpdateTasks();
    std::erase_if(m_inProgressOperations, [](const auto& operation) { return !operation->Update(); });

    m_gcTimer += Time::Delta();
    if (m_gcTimer > GC_CHECK_TIME) {
        m_gcTimer = 0;
        AssetLibrary::Get().ReleaseUnusedAssets();
    }
}

void AssetLoadManager::UpdateTasks()
{
    // Starting comes first, so a bundle starts no sooner than the frame after its dependencies finished.
    const auto isPending = [this](const std::string& name) { return Find(name) && Find(name)->IsPending(); };
    // If A needs B, the first pass opens B and skips A; once the loop below has finished B, A
    // starts on the next frame. A dependency that turned out invalid is no longer pending, so it
    // does not hold A back.
    for (auto& [name, state] : m_bundles)
        if (state.IsPending() && !state.request && std::ranges::none_of(state.dependencies, isPending))
            state.request = AssetLibrary::Get().OpenAsync(Utility::GetAssetBundleDiskPath(name));

    for (auto& [name, state] : m_bundles)
        if (state.request && state.request->IsDone())
            FinishLoading(name, state);
}

AssetLoadManager::BundleState* AssetLoadManager::Find(const std::string& name)
{
    const auto found = m_bundles.find(name);
    return found == m_bundles.end() ? nullptr : &found->second;
}

std::vector<std::string> AssetLoadManager::DependenciesOf(const std::string& name) const
{
    return m_assetBundleManifest ? m_assetBundleManifest->DirectDependencies(name)
                                 : std::vector<std::string>();
}

void AssetLoadManager::Enqueue(std::shared_ptr<AssetLoadOperation> operation)
{
    // The reference is taken at once, before the operation's first update, so the bundle is
    // already counted while it waits.
    Acquire(operation->m_assetBundleName, Timing::Later);
    m_inProgressOperations.push_back(std::move(operation));
}

void AssetLoadManager::Acquire(const std::string& name, Timing timing)
{
    const auto [entry, isNew] = m_bundles.try_emplace(name);
    // This reference survives the recursion below, as inserting into a std::map does not move its
    // entries.
    BundleState& state = entry->second;
    if (isNew) {
        state.dependencies = DependenciesOf(name);
        // Names are put together from texts that the server sends.
        state.invalid = !IsContainedPath(name);
    }
    if (state.invalid)
        return;

    // Each load counts on the dependencies as well: after two loads of A, which needs B, both
    // stand at 2, and a direct load of B raises B to 3. They go first, so an immediate load opens
    // them before the bundle itself.
    for (const std::string& dependency : state.dependencies)
        Acquire(dependency, timing);
    ++state.referencedCount;
    // This also covers a bundle that an earlier asynchronous load left pending: it is finished now
    // instead of on a later frame.
    if (timing == Timing::Now && state.IsPending())
        FinishLoading(name, state);
}

void AssetLoadManager::FinishLoading(const std::string& name, BundleState& state)
{
    // Moving the request out empties the field, so UpdateTasks will not handle it again. A request
    // that is not done yet is passed over and the file is opened directly.
    const std::shared_ptr<BundleRequest> request = std::move(state.request);
    state.assetBundle = request && request->IsDone()
                            ? request->Result()
                            : AssetLibrary::Get().Open(Utility::GetAssetBundleDiskPath(name));
    // One that an update brought may have been cut short; the installation's is older, but whole.
    if (!state.assetBundle && Utility::SetAsideDownloaded(name)) {
        GameInfoManager::ForgetPatches();
        state.assetBundle = AssetLibrary::Get().Open(Utility::GetAssetBundleDiskPath(name));
    }
    // From here on Acquire returns early for this name, so a failed bundle is not tried again.
    state.invalid = !state.assetBundle;
}

void AssetLoadManager::Release(const std::string& name)
{
    // An invalid bundle counts only the loads from before it failed: later ones took no references.
    BundleState* state = Find(name);
    if (!state || state->referencedCount == 0 || m_presaveAssetBundleNames.contains(name))
        return;

    // Mirrors Acquire by giving back one reference per dependency on each call, not just on the
    // last. It must precede the erase below, which destroys the list being walked.
    for (const std::string& dependency : state->dependencies)
        Release(dependency);
    // An invalid entry stays even at zero, because erasing it would make the next load try the
    // file again.
    if (--state->referencedCount > 0 || state->invalid)
        return;

    if (state->assetBundle)
        state->assetBundle->Unload();
    else if (state->request && state->request->Result())
        Log::Error("AssetBundleName:{0},has same file assetbundle", name);
    m_bundles.erase(name);
}

void AssetLoadManager::Presave(const std::string& name)
{
    // Recursing only for newly inserted names ends the walk at dependencies that are already
    // marked. Release ignores marked names, so their counts no longer fall.
    if (m_presaveAssetBundleNames.insert(name).second)
        for (const std::string& dependency : DependenciesOf(name))
            Presave(dependency);
}

} // namespace client
