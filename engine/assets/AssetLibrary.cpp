/*
 * Opens bundles, finds decoders and runs queued loads. Bundles and requests are tracked through
 * weak pointers, so their users decide how long they live; the built-in bundle alone is held here.
 * The asynchronous calls queue a function, and RunRequests finishes the queue on the thread that
 * calls it. Scene loads go through the same queue and end in LoadScene.
 */
#include "engine/assets/AssetLibrary.h"

#include "engine/assets/Template.h"
#include "engine/base/Bytes.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace engine {

AssetLibrary::~AssetLibrary()
{
    for (const std::shared_ptr<Bundle>& bundle : OpenBundles())
        bundle->Unload();
}

const AssetLibrary::Decoder* AssetLibrary::FindDecoder(const std::string& format, std::type_index type) const
{
    // The type must match exactly: a decoder registered for a derived type is not found by its
    // base.
    const auto found = m_decoders.find({format, type});
    return found == m_decoders.end() ? nullptr : &found->second;
}

void AssetLibrary::OpenBuiltIn(const std::filesystem::path& contentFolder)
{
    const std::filesystem::path file = contentFolder / BuiltInName;
    const std::optional<std::string> bytes = ReadFile(file);
    if (!bytes)
        throw std::runtime_error("no game content in " + contentFolder.string());
    try {
        // Unlike Open with a path, which warns and returns null, damaged content here ends in an
        // exception.
        m_builtIn = Open(BundleFile::Parse(*bytes));
    } catch (const DataError& error) {
        throw std::runtime_error(file.string() + ": " + error.what());
    }
}

std::shared_ptr<Bundle> AssetLibrary::Open(const std::filesystem::path& file)
{
    try {
        const std::optional<std::string> bytes = ReadFile(file);
        if (!bytes)
            throw DataError("cannot be read");
        return Open(BundleFile::Parse(*bytes));
    } catch (const DataError& error) {
        Log::Warning("{}: {}", file.string(), error.what());
        return nullptr;
    }
}

std::shared_ptr<Bundle> AssetLibrary::Open(BundleFile file)
{
    std::vector<std::shared_ptr<Bundle>> dependencies = OpenBundles();
    // The built-in bundle stays in the list whether or not the file names it. This must happen
    // before `file` is moved from, as the filter reads its dependencies.
    std::erase_if(dependencies, [&](const std::shared_ptr<Bundle>& bundle) {
        return bundle != m_builtIn && std::ranges::count(file.dependencies, bundle->Name()) == 0;
    });
    auto bundle = std::make_shared<Bundle>(std::move(file), std::move(dependencies));
    // Drops entries of bundles that are gone, so the list does not grow with each opening.
    std::erase_if(m_bundles, [](const std::weak_ptr<Bundle>& each) { return each.expired(); });
    m_bundles.push_back(bundle);
    return bundle;
}

template <class T>
std::shared_ptr<LoadRequestFor<T>> AssetLibrary::Enqueue(std::function<std::shared_ptr<T>()> load)
{
    auto request = std::make_shared<LoadRequestFor<T>>(std::move(load));
    // Held weakly: a request that its caller lets go of before RunRequests is skipped.
    m_requests.push_back(request);
    return request;
}

std::shared_ptr<BundleRequest> AssetLibrary::OpenAsync(std::filesystem::path file)
{
    return Enqueue<Bundle>([this, file = std::move(file)] { return Open(file); });
}

std::shared_ptr<AssetRequest> AssetLibrary::LoadAsync(std::shared_ptr<Bundle> bundle, std::string name,
                                                      std::type_index type)
{
    // The function holds its own reference to the bundle, which keeps it alive while the request
    // waits.
    return Enqueue<Asset>([=] { return bundle->Load(name, type); });
}

std::shared_ptr<SceneRequest> AssetLibrary::LoadSceneAsync(std::shared_ptr<Bundle> bundle, std::string name,
                                                           SceneMode mode)
{
    return Enqueue<Template>([=] {
        std::shared_ptr<Template> scene = bundle->Load<Template>(name);
        // A scene that is not found leaves the present one in place, even with SceneMode::Replace.
        if (scene)
            LoadScene(*scene, mode);
        return scene;
    });
}

void AssetLibrary::LoadScene(const Template& scene, SceneMode mode)
{
    // Clearing has to come first, or it would remove the new scene's objects too.
    if (mode == SceneMode::Replace)
        Scene::Get().Clear();
    scene.Instantiate();
}

void AssetLibrary::ReleaseUnusedAssets()
{
    for (const std::shared_ptr<Bundle>& bundle : OpenBundles())
        bundle->ReleaseUnused();
}

void AssetLibrary::RunRequests()
{
    // The queue is taken out before the loop, so a request queued by a running one waits for the
    // next call and does not disturb the iteration. The locked pointer keeps each request alive
    // until Finish returns.
    for (const std::weak_ptr<LoadRequest>& queued : std::exchange(m_requests, {}))
        if (const std::shared_ptr<LoadRequest> request = queued.lock())
            request->Finish();
}

std::vector<std::shared_ptr<Bundle>> AssetLibrary::OpenBundles() const
{
    std::vector<std::shared_ptr<Bundle>> open;
    // A bundle can be closed while something still holds it, so being alive is not enough.
    for (const std::weak_ptr<Bundle>& each : m_bundles)
        if (std::shared_ptr<Bundle> bundle = each.lock(); bundle && bundle->m_open)
            open.push_back(std::move(bundle));
    return open;
}

} // namespace engine
