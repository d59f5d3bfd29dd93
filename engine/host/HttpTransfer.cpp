/*
 * Wraps one libcurl easy handle. The constructor sets the limits and hands curl two C callbacks
 * with the addresses of the writer and watcher members, so either function may be set or replaced
 * until Perform runs. Perform blocks until the transfer ends and turns curl's result into a
 * message; Status is read afterwards.
 */
#include "engine/host/HttpTransfer.h"

#include <curl/curl.h>

#include <stdexcept>

namespace engine {
namespace {

std::size_t WriteBody(char* bytes, std::size_t size, std::size_t count, void* user)
{
    const HttpTransfer::Writer& writer = *static_cast<HttpTransfer::Writer*>(user);
    // Curl takes any count other than the one it offered as a write error and ends the transfer.
    // Without a writer the body is dropped.
    return !writer || writer(bytes, size * count) ? size * count : 0;
}

// A non-zero answer aborts the transfer.
int WatchTransfer(void* user, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t)
{
    const HttpTransfer::Watcher& watcher = *static_cast<HttpTransfer::Watcher*>(user);
    return !watcher || watcher(received, total) ? 0 : 1;
}

void StartLibrary()
{
    // The static runs the global start once, even when several threads make their first transfer
    // together, and its result is kept for later calls.
    static const bool started = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!started)
        throw std::runtime_error("the HTTP library cannot start");
}

} // namespace

HttpTransfer::HttpTransfer(const std::string& url, const Limits& limits)
{
    // Both throws come before there is a handle to release, as the destructor does not run for a
    // constructor that throws.
    StartLibrary();
    m_curl = curl_easy_init();
    if (!m_curl)
        throw std::runtime_error("no transfer could be made for " + url);
    curl_easy_setopt(m_curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(m_curl, CURLOPT_PROTOCOLS_STR, limits.protocols);
    // A redirect never leads to a local file.
    curl_easy_setopt(m_curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // With no redirects allowed, a 3xx answer is not an error but an ordinary result that Status
    // shows.
    curl_easy_setopt(m_curl, CURLOPT_FOLLOWLOCATION, limits.redirects > 0 ? 1L : 0L);
    curl_easy_setopt(m_curl, CURLOPT_MAXREDIRS, limits.redirects);
    curl_easy_setopt(m_curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(m_curl, CURLOPT_CONNECTTIMEOUT, limits.connectSeconds);
    curl_easy_setopt(m_curl, CURLOPT_LOW_SPEED_LIMIT, limits.slowBytes);
    curl_easy_setopt(m_curl, CURLOPT_LOW_SPEED_TIME, limits.slowSeconds);
    curl_easy_setopt(m_curl, CURLOPT_WRITEFUNCTION, &WriteBody);
    curl_easy_setopt(m_curl, CURLOPT_WRITEDATA, &m_writer);
    // Curl calls the progress function only when this is off.
    curl_easy_setopt(m_curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(m_curl, CURLOPT_XFERINFOFUNCTION, &WatchTransfer);
    curl_easy_setopt(m_curl, CURLOPT_XFERINFODATA, &m_watcher);
}

HttpTransfer::~HttpTransfer()
{
    curl_easy_cleanup(m_curl);
}

std::string HttpTransfer::Perform()
{
    char detail[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(m_curl, CURLOPT_ERRORBUFFER, detail);
    const CURLcode result = curl_easy_perform(m_curl);
    // The handle would otherwise keep a pointer to a buffer that ends with this call.
    curl_easy_setopt(m_curl, CURLOPT_ERRORBUFFER, nullptr);
    // Only the transfer is judged: by default a 404 also gives "", so callers check Status.
    if (result == CURLE_OK)
        return {};
    std::string message = curl_easy_strerror(result);
    if (detail[0])
        message += std::string(" (") + detail + ")";
    char* url = nullptr;
    // After redirects this is the last URL tried, not the first. The text belongs to the handle.
    curl_easy_getinfo(m_curl, CURLINFO_EFFECTIVE_URL, &url);
    return url ? message + " at " + url : message;
}

int HttpTransfer::Status() const
{
    long status = 0;
    curl_easy_getinfo(m_curl, CURLINFO_RESPONSE_CODE, &status);
    return static_cast<int>(status);
}

} // namespace engine
