#pragma once

#include "client/config/ConfigLoaderBase.h"
#include "client/core/ManagerTemplate.h"
#include "engine/base/Xml.h"

#include <typeindex>
#include <unordered_map>

namespace client {

class ThreadInfo;

// Loads every table once, over the frames after its creation, and hands out the loaders by their class.
// Assets are read on the main thread; with more than three processors, three workers parse them.
class ConfigManager final : public ManagerTemplate<ConfigManager> {
public:
    ConfigManager();
    ~ConfigManager() override;

    // None before the manager is made. The loader may be kept, but is not to be asked before isDone.
    template <class T>
    static Handle<T> Get()
    {
        return static_cast<T*>(Find(typeid(T)));
    }

    static bool isDone();
    // From 0 to 1.
    static float progress();

    // The document node. Nothing when the asset is missing, or malformed, which is logged.
    static std::optional<XmlNode> GetDocument(std::string_view path,
                                              const std::string& bundleName = ConfigBundle);

private:
    static constexpr int threadCount = 3;

    static ConfigLoaderBase* Find(std::type_index type);

    void InitManager() override;
    void OnDestroyInstance() override;

    void CreateLoaders();
    void Register(std::unique_ptr<ConfigLoaderBase> loader);

    Routine LoadConfig();
    ConfigLoaderBase* GetLoader();
    // One frame's work each; false once only the kept-back loaders are left.
    bool ParseNext();
    bool FeedWorkers();

    std::vector<std::unique_ptr<ConfigLoaderBase>> m_loaders;
    std::unordered_map<std::type_index, ConfigLoaderBase*> m_configLoaders;
    std::size_t m_next = 0;
    std::vector<ConfigLoaderBase*> m_keptBack;
    std::vector<std::unique_ptr<ThreadInfo>> m_loaderArray;
    std::size_t m_loadednum = 0;
    bool m_isDone = false;
};

} // namespace client
