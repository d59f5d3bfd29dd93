#include "client/update/CurlHandle.h"

#include "client/update/HttpSettings.h"

#include <curl/curl.h>

#include <mutex>

namespace client {
namespace {

std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user)
{
    const CurlHandle::Writer& writer = *static_cast<CurlHandle::Writer*>(user);
    return writer && writer(data, size * count) ? size * count : 0;
}

int WatchTransfer(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    const CurlHandle::Watcher& watcher = *static_cast<CurlHandle::Watcher*>(user);
    return !watcher || watcher() ? 0 : 1;
}

// Texts beyond this are not configurations.
constexpr std::size_t MaxTextSize = 16 << 20;

} // namespace

CurlHandle::CurlHandle(const std::string& url)
{
    static std::once_flag global;
    std::call_once(global, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    m_curl = curl_easy_init();
    if (!m_curl)
        throw std::runtime_error("no transfer could be made for " + url);
    curl_easy_setopt(m_curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(m_curl, CURLOPT_PROTOCOLS_STR, "http,https,file");
    curl_easy_setopt(m_curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(m_curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(m_curl, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(m_curl, CURLOPT_FRESH_CONNECT, 1L);
    if (url.starts_with("https"))
        curl_easy_setopt(m_curl, CURLOPT_HTTP_VERSION, CURL_HTTP_VERSION_1_0);
    curl_easy_setopt(m_curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(m_curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!HttpSettings::authorities.empty())
        curl_easy_setopt(m_curl, CURLOPT_CAINFO, HttpSettings::authorities.c_str());
    curl_easy_setopt(m_curl, CURLOPT_CONNECTTIMEOUT, static_cast<long>(HttpSettings::connectTimeout.count()));
    curl_easy_setopt(m_curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(m_curl, CURLOPT_LOW_SPEED_TIME, static_cast<long>(HttpSettings::stallTimeout.count()));
    curl_easy_setopt(m_curl, CURLOPT_WRITEFUNCTION, &WriteBody);
    curl_easy_setopt(m_curl, CURLOPT_WRITEDATA, &m_writer);
    curl_easy_setopt(m_curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(m_curl, CURLOPT_XFERINFOFUNCTION, &WatchTransfer);
    curl_easy_setopt(m_curl, CURLOPT_XFERINFODATA, &m_watcher);
}

CurlHandle::~CurlHandle()
{
    curl_easy_cleanup(m_curl);
}

std::string CurlHandle::Perform()
{
    char detail[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(m_curl, CURLOPT_ERRORBUFFER, detail);
    const CURLcode result = curl_easy_perform(m_curl);
    curl_easy_setopt(m_curl, CURLOPT_ERRORBUFFER, nullptr);
    if (result == CURLE_OK)
        return {};
    std::string message = curl_easy_strerror(result);
    if (detail[0])
        message += std::string(" (") + detail + ")";
    char* url = nullptr;
    curl_easy_getinfo(m_curl, CURLINFO_EFFECTIVE_URL, &url);
    return url ? message + " at " + url : message;
}

HttpText FetchText(const std::string& url, bool keep)
{
    HttpText result;
    try {
        CurlHandle curl(url);
        bool tooLong = false;
        curl.OnWrite([&](const char* data, std::size_t size) {
            if (!keep)
                return true;
            tooLong = result.text.size() + size > MaxTextSize;
            if (!tooLong)
                result.text.append(data, size);
            return !tooLong;
        });
        result.error = curl.Perform();
        if (tooLong)
            result.error = "the text at " + url + " is too long";
        if (!result.error.empty())
            result.text.clear();
    } catch (const std::exception& failure) {
        result.error = failure.what();
    }
    return result;
}

} // namespace client
