/*
 * Downloads the queued files one at a time on a worker thread while callers poll atomic counters
 * and an error flag. Enqueueing sets the sizes, then StartRequest launches Run, which takes
 * requests from the front until the queue is empty or one does not complete. m_mutex guards the
 * queue, the current request and the error text. Clear disposes of all requests, joins the worker
 * and resets the counters.
 */
#include "client/update/HttpRequestManager.h"

#include "engine/base/Log.h"

namespace client {

void HttpRequestManager::EnqueueRequest(const RequestFileInfo& info, std::string_view requesturl,
                                        const std::filesystem::path& savepath)
{
    HttpRequestManager& self = Self();
    auto request = std::make_shared<HttpRequest>(info, requesturl, savepath);
    self.m_totalsize += request->fileFullSize;
    self.m_needsize += request->filesize;
    // A file with fileFullSize 100 and filesize 70 starts the loaded count at 30. Progress leaves
    // m_needsize alone, so this line would drop bytes counted during a run: enqueue before
    // StartRequest.
    self.m_loadedsize = self.m_totalsize - self.m_needsize;
    const std::scoped_lock lock(self.m_mutex);
    self.m_requestQueue.push_back(std::move(request));
}

std::shared_ptr<HttpRequest> HttpRequestManager::DequeueRequest()
{
    HttpRequestManager& self = Self();
    const std::scoped_lock lock(self.m_mutex);
    if (self.m_requestQueue.empty())
        return nullptr;
    std::shared_ptr<HttpRequest> request = std::move(self.m_requestQueue.front());
    self.m_requestQueue.pop_front();
    return request;
}

void HttpRequestManager::StartRequest()
{
    HttpRequestManager& self = Self();
    // An earlier run is waited for first, so that nothing else takes from the queue while it is
    // checked.
    if (self.m_worker.joinable())
        self.m_worker.join();
    {
        const std::scoped_lock lock(self.m_mutex);
        if (self.m_requestQueue.empty())
            return;
    }
    self.m_worker = std::jthread([&self] { self.Run(); });
}

void HttpRequestManager::Run()
{
    // Each completion starts the next file; an error or a clear ends the run.
    for (;;) {
        std::shared_ptr<HttpRequest> request;
        {
            // Taken and made current at once, so that a clear cannot miss it.
            const std::scoped_lock lock(m_mutex);
            if (m_requestQueue.empty())
                return;
            request = m_currHttpRequest = std::move(m_requestQueue.front());
            m_requestQueue.pop_front();
        }
        bool completed = false;
        Guarded("download", [&] {
            request->Start([this](std::int64_t size) { Progress(size); }, [&completed] { completed = true; },
                           [this](const std::string& message) { Error(message); });
        });
        const std::scoped_lock lock(m_mutex);
        m_currHttpRequest.reset();
        if (!completed)
            return;
    }
}

void HttpRequestManager::Error(const std::string& message)
{
    {
        const std::scoped_lock lock(m_mutex);
        m_errorMsg = message;
    }
    // Raised after the text is stored, so a poller that sees the flag finds the message already
    // there.
    m_iserror = true;
}

std::string HttpRequestManager::errorMessage()
{
    HttpRequestManager& self = Self();
    const std::scoped_lock lock(self.m_mutex);
    return self.m_errorMsg;
}

void HttpRequestManager::Clear()
{
    HttpRequestManager& self = Self();
    {
        const std::scoped_lock lock(self.m_mutex);
        if (self.m_currHttpRequest)
            self.m_currHttpRequest->Dispose();
        for (const auto& request : self.m_requestQueue)
            request->Dispose();
        self.m_requestQueue.clear();
    }
    // Joined without the mutex held, since Run locks it once Start returns and the two would wait
    // for each other. The counters are reset after the join because the transfer may report until
    // then.
    if (self.m_worker.joinable())
        self.m_worker.join();
    self.m_needsize = self.m_totalsize = self.m_loadedsize = 0;
    self.m_iserror = false;
    const std::scoped_lock lock(self.m_mutex);
    self.m_errorMsg.clear();
}

} // namespace client
