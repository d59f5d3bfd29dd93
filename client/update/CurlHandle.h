#pragma once

#include <functional>
#include <string>

namespace client {

// One transfer with the settings every download shares: the system's certificates, no keep-alive, HTTP 1.0
// over TLS, failure on an error status and on a stall.
class CurlHandle {
public:
    // False from either stops the transfer.
    using Writer = std::function<bool(const char*, std::size_t)>;
    using Watcher = std::function<bool()>;

    explicit CurlHandle(const std::string& url);
    CurlHandle(const CurlHandle&) = delete;
    ~CurlHandle();

    // The library's own handle, for the file that sets more on it.
    void* Get() const { return m_curl; }
    void OnWrite(Writer writer) { m_writer = std::move(writer); }
    // Called now and then, also while nothing arrives.
    void OnProgress(Watcher watcher) { m_watcher = std::move(watcher); }

    // Gives "" on success, else what failed.
    std::string Perform();

private:
    void* m_curl;
    Writer m_writer;
    Watcher m_watcher;
};

// The whole body of a small file, such as a configuration; "" and an error when it fails. Without `keep` the
// body is only received, whatever its size, as a check that it can be had.
struct HttpText {
    std::string text;
    std::string error;
};
HttpText FetchText(const std::string& url, bool keep = true);

} // namespace client
