/*
 * Sets up libcurl transfers for downloads and fetches small texts with them. The constructor
 * applies the shared options on top of the limits given to HttpTransfer, and FetchText runs one
 * such transfer, turning every failure it meets into an error string.
 */
#include "client/update/CurlHandle.h"

#include "client/update/HttpSettings.h"

#include <curl/curl.h>
#include <fmt/format.h>

namespace client {
namespace {

// Texts beyond this are not configurations.
constexpr std::size_t MaxTextSize = 16 << 20;

engine::HttpTransfer::Limits DownloadLimits()
{
    return {.protocols = "http,https,file",
            .connectSeconds = static_cast<long>(HttpSettings::connectTimeout.count()),
            .slowBytes = 1,
            .slowSeconds = static_cast<long>(HttpSettings::stallTimeout.count())};
}

} // namespace

CurlHandle::CurlHandle(const std::string& url) : HttpTransfer(url, DownloadLimits())
{
    CURL* curl = Get();
    // Makes libcurl fail on status 400 and above. A 3xx answer still counts as success, which is
    // why Redirected has to be asked separately.
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    // Closes the connection after the transfer, while the next option refuses to take one from the
    // pool.
    curl_easy_setopt(curl, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(curl, CURLOPT_FRESH_CONNECT, 1L);
    if (url.starts_with("https"))
        curl_easy_setopt(curl, CURLOPT_HTTP_VERSION, CURL_HTTP_VERSION_1_0);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    // Without a configured file, libcurl keeps its default certificate bundle.
    if (!HttpSettings::authorities.empty())
        curl_easy_setopt(curl, CURLOPT_CAINFO, HttpSettings::authorities.c_str());
}

std::string CurlHandle::Redirected() const
{
    const int status = Status();
    if (status < 300 || status >= 400)
        return "";
    char* target = nullptr;
    curl_easy_getinfo(Get(), CURLINFO_REDIRECT_URL, &target);
    return fmt::format("the server redirected to {} ({})", target ? target : "no address", status);
}

HttpText FetchText(const std::string& url, bool keep)
{
    HttpText result;
    try {
        CurlHandle curl(url);
        if (keep)
            curl_easy_setopt(curl.Get(), CURLOPT_TIMEOUT,
                             static_cast<long>(HttpSettings::textTimeout.count()));
        bool tooLong = false;
        curl.OnWrite([&](const char* data, std::size_t size) {
            if (!keep)
                return true;
            // Checked before appending, so the text never grows past 16 << 20 = 16777216 bytes;
            // exactly that size is still accepted.
            tooLong = result.text.size() + size > MaxTextSize;
            if (!tooLong)
                result.text.append(data, size);
            return !tooLong;
        });
        result.error = curl.Perform();
        if (result.error.empty())
            result.error = curl.Redirected();
        // Set last, so that it replaces whatever Perform reported for the broken-off transfer.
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
