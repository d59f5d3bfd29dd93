#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

// One transfer, carried out on the calling thread by Perform. It never raises signals and gives up a
// connection that does not open or a body that stalls; the caller picks the protocols and the limits, and may
// set more on the library's handle.
class HttpTransfer {
public:
    struct Limits {
        // Those the URL may use; a redirect may use only HTTP and HTTPS.
        const char* protocols = "http,https";
        long connectSeconds = 15;
        // Slower than this many bytes a second for this long is a stall.
        long slowBytes = 1;
        long slowSeconds = 20;
        // How many redirects are followed; more is an error.
        long redirects = 0;
    };
    // False from either stops the transfer.
    using Writer = std::function<bool(const char* bytes, std::size_t size)>;
    // Called now and then, also while nothing arrives; `total` is 0 while unknown.
    using Watcher = std::function<bool(std::int64_t received, std::int64_t total)>;

    // Throws when the library cannot make a transfer.
    HttpTransfer(const std::string& url, const Limits& limits);
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;
    ~HttpTransfer();

    // The library's own handle.
    void* Get() const { return m_curl; }
    void OnWrite(Writer writer) { m_writer = std::move(writer); }
    void OnProgress(Watcher watcher) { m_watcher = std::move(watcher); }

    // Gives "" on success, else what failed and where.
    std::string Perform();
    // The answer's status, 0 when none came.
    int Status() const;

private:
    void* m_curl;
    Writer m_writer;
    Watcher m_watcher;
};

} // namespace engine
