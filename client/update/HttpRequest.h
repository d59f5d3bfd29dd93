#pragma once

#include "client/update/RequestInfo.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

namespace client {

// One file fetched straight to disk, continuing after the bytes already there. Every call but Dispose
// comes from one thread at a time.
class HttpRequest {
public:
    using CompleteHandler = std::function<void()>;
    // Bytes received; negative when a server that ignored the range makes the file start over.
    using ProgressHandler = std::function<void(std::int64_t)>;
    using ErrorHandler = std::function<void(const std::string&)>;

    static constexpr int BUFFER_SIZE = 1024;

    // Looks at the file on disk at once; a failure there is reported by Start.
    HttpRequest(const RequestFileInfo& fileinfo, std::string_view requestUrl,
                const std::filesystem::path& savePath);
    ~HttpRequest();

    // Runs the transfer on the calling thread, and calls exactly one handler unless disposed meanwhile.
    void Start(ProgressHandler progress, CompleteHandler complete, ErrorHandler error);
    // From any thread: the running transfer stops at its next callback, and calls no handler.
    void Dispose();

    const std::string& Url() const { return m_url; }
    const std::filesystem::path& SavePath() const { return m_savePath; }

    RequestFileInfo requestFileInfo;
    std::int64_t fileFullSize = 0;
    std::int64_t filesize = 0;
    bool fileisfull = false;

private:
    struct Transfer;

    void CheckFull();
    bool IsClose() const { return m_isClose.load(); }
    void CloseFile();

    std::string m_url;
    std::filesystem::path m_savePath;
    std::string m_checkError;
    int m_file = -1;
    std::int64_t m_startLength = 0;
    std::atomic<bool> m_isClose = false;
    CompleteHandler m_complete;
    ProgressHandler m_progress;
    ErrorHandler m_error;
};

} // namespace client
