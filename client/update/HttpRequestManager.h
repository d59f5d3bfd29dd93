#pragma once

#include "client/core/ManagerTemplate.h"
#include "client/update/HttpRequest.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <thread>

namespace client {

// Fetches the queued files one after another on a thread of its own. The main thread polls the counters.
class HttpRequestManager final : public ManagerSingleton<HttpRequestManager> {
public:
    // Looks at the file on disk at once; nothing is fetched yet.
    static void EnqueueRequest(const RequestFileInfo& info, std::string_view requesturl,
                               const std::filesystem::path& savepath);
    // Runs the queue until it is empty or a file fails; the rest of the queue stays.
    static void StartRequest();
    static std::shared_ptr<HttpRequest> DequeueRequest();
    // Stops the running transfer, waits for it and forgets everything.
    static void Clear();

    static bool isError() { return Self().m_iserror.load(); }
    // Whole once isError is true.
    static std::string errorMessage();
    static std::int64_t loadedSize() { return Self().m_loadedsize.load(); }
    static std::int64_t totalSize() { return Self().m_totalsize.load(); }
    // Every byte declared is on disk. A file is closed before its last bytes are counted.
    static bool isDone() { return loadedSize() == totalSize(); }

private:
    void OnDestroyInstance() override { Clear(); }

    void Run();
    void Progress(std::int64_t size) { m_loadedsize += size; }
    void Error(const std::string& message);

    std::atomic<std::int64_t> m_needsize = 0, m_totalsize = 0, m_loadedsize = 0;
    std::atomic<bool> m_iserror = false;
    std::string m_errorMsg;
    std::mutex m_mutex;
    std::deque<std::shared_ptr<HttpRequest>> m_requestQueue;
    std::shared_ptr<HttpRequest> m_currHttpRequest;
    std::jthread m_worker;
};

} // namespace client
