#pragma once

#include <functional>
#include <mutex>
#include <thread>

namespace client {

class ConfigLoaderBase;

// A worker thread and the slot through which it is handed loaders to parse.
class ThreadInfo {
public:
    explicit ThreadInfo(ConfigLoaderBase* first);
    // Waits for the running parse, and drops a loader that is still waiting.
    ~ThreadInfo();

    // Fills the slot if it is empty. When there is no next loader, the worker ends after its parse.
    void Refill(const std::function<ConfigLoaderBase*()>& next);
    // Nothing is left for this worker, and it has parsed all that it was given.
    bool IsDone() const;

private:
    void LoadConfigAsync();

    mutable std::mutex m_lockItem;
    ConfigLoaderBase* m_loader;
    bool m_isFinish = false;
    bool m_isParsing = false;
    std::thread m_thread;
};

} // namespace client
