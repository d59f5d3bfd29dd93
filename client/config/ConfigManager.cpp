/*
 * Loads the tables over several frames: GetLoader takes the loaders in the order of their
 * registration and reads their assets, and the parse steps then run on workers or, without
 * workers, one loader a frame. Loaders that must parse on the main thread are set aside and run
 * last, all in one frame. Only then is m_isDone set, so a caller who waits for it does not meet a
 * table whose turn is still to come.
 */
#include "client/config/ConfigManager.h"

#include "client/assets/AssetLoadManager.h"
#include "client/config/ThreadInfo.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/Log.h"
#include "engine/host/Device.h"

#include <algorithm>

namespace client {

namespace {

void Read(ConfigLoaderBase& loader)
{
    Guarded("reading a table", [&] { loader.Load(); });
}

} // namespace

ConfigManager::ConfigManager() = default;
ConfigManager::~ConfigManager() = default;

bool ConfigManager::isDone()
{
    return HasInstance() && Self().m_isDone;
}

float ConfigManager::progress()
{
    // A table counts once it is read, or, if kept back, once it is parsed, so workers may still be
    // busy near the end. With 3 of 12 counted this gives 0.25.
    return HasInstance()
               ? static_cast<float>(Self().m_loadednum) / static_cast<float>(Self().m_loaders.size())
               : 0;
}

std::optional<XmlNode> ConfigManager::GetDocument(std::string_view path, const std::string& bundleName)
{
    const auto asset = AssetLoadManager::LoadAsset<TextAsset>(bundleName, path);
    std::optional<XmlNode> document = asset ? ParseConfigDocument(path, asset->Text()) : std::nullopt;
    // The document owns what it read; the load's reference goes back at once, whether or not it found it.
    AssetLoadManager::UnLoadAssetBundle(bundleName);
    return document;
}

ConfigLoaderBase* ConfigManager::Find(std::type_index type)
{
    if (!HasInstance())
        return nullptr;
    const auto& loaders = Self().m_configLoaders;
    const auto found = loaders.find(type);
    return found == loaders.end() ? nullptr : found->second;
}

void ConfigManager::InitManager()
{
    // The loaders must exist first, since each worker is given one here. The routine starts last,
    // because it chooses how to parse by whether there are workers.
    CreateLoaders();
    if (Device::Info().processorCount > threadCount)
        for (int i = 0; i < threadCount; ++i)
            m_loaderArray.push_back(std::make_unique<ThreadInfo>(GetLoader()));
    StartRoutine(LoadConfig());
}

void ConfigManager::OnDestroyInstance()
{
    m_loaderArray.clear();
}

void ConfigManager::Register(std::unique_ptr<ConfigLoaderBase> loader)
{
    ConfigLoaderBase& added = *m_loaders.emplace_back(std::move(loader));
    // Through a reference, typeid gives the object's actual class. That is the key Get looks up,
    // and what makes its static_cast valid.
    m_configLoaders[typeid(added)] = &added;
}

Routine ConfigManager::LoadConfig()
{
    while (m_loaderArray.empty() ? ParseNext() : FeedWorkers())
        co_await NextFrame();
    m_loaderArray.clear();

    for (ConfigLoaderBase* loader : m_keptBack) {
        Read(*loader);
        loader->DoUnpacker();
        ++m_loadednum;
    }
    m_isDone = true;
}

ConfigLoaderBase* ConfigManager::GetLoader()
{
    while (m_next < m_loaders.size()) {
        ConfigLoaderBase* loader = m_loaders[m_next++].get();
        // Set aside unread and uncounted. If only B of A, B and C parses on the main thread, the
        // calls give A, then C, then null.
        if (loader->ParsesOnMainThread()) {
            m_keptBack.push_back(loader);
            continue;
        }
        Read(*loader);
        ++m_loadednum;
        return loader;
    }
    AssetLoadManager::UnLoadAssetBundle(ConfigBundle);
    return nullptr;
}

bool ConfigManager::ParseNext()
{
    ConfigLoaderBase* loader = GetLoader();
    if (loader)
        loader->DoUnpacker();
    return loader != nullptr;
}

bool ConfigManager::FeedWorkers()
{
    for (const auto& slot : m_loaderArray)
        slot->Refill([this] { return GetLoader(); });
    return !std::ranges::all_of(m_loaderArray, &ThreadInfo::IsDone);
}

} // namespace client
