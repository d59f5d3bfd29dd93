#include "engine/host/WebRequest.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <array>

namespace engine {
namespace {

// The URLs come from downloaded configuration, so nothing but the web is reached.
constexpr const char* Protocols = "http,https";
constexpr long ConnectSeconds = 15;
// A transfer that stays below this many bytes a second for this long is given up.
constexpr long SlowBytes = 16;
constexpr long SlowSeconds = 30;

void StartLibrary()
{
    static const bool started = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!started)
        throw std::runtime_error("the HTTP library cannot start");
}

struct Receiver {
    const std::stop_token& stop;
    std::string& body;
    std::atomic<float>& progress;

    static std::size_t Write(char* bytes, std::size_t size, std::size_t count, void* self)
    {
        static_cast<Receiver*>(self)->body.append(bytes, size * count);
        return size * count;
    }

    // A non-zero answer aborts the transfer.
    static int Report(void* self, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t)
    {
        auto& receiver = *static_cast<Receiver*>(self);
        if (total > 0)
            receiver.progress.store(static_cast<float>(now) / static_cast<float>(total),
                                    std::memory_order_relaxed);
        return receiver.stop.stop_requested() ? 1 : 0;
    }
};

} // namespace

std::shared_ptr<WebRequest> WebRequest::Get(std::string url)
{
    StartLibrary();
    return std::shared_ptr<WebRequest>(new WebRequest(std::move(url)));
}

WebRequest::WebRequest(std::string url)
    : m_url(std::move(url)), m_thread([this](const std::stop_token& stop) { Run(stop); })
{}

WebRequest::~WebRequest() = default;

const std::string& WebRequest::Body() const
{
    static const std::string none;
    return IsDone() ? m_body : none;
}

const std::string& WebRequest::Error() const
{
    static const std::string none;
    return IsDone() ? m_error : none;
}

void WebRequest::Run(const std::stop_token& stop)
{
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    Receiver receiver{stop, m_body, m_progress};
    std::array<char, CURL_ERROR_SIZE> reason{};
    CURLcode result = CURLE_FAILED_INIT;
    if (curl) {
        CURL* handle = curl.get();
        curl_easy_setopt(handle, CURLOPT_URL, m_url.c_str());
        curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, Protocols);
        curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, Protocols);
        curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, ConnectSeconds);
        curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, SlowBytes);
        curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, SlowSeconds);
        curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, reason.data());
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Receiver::Write);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, &receiver);
        curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &Receiver::Report);
        curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &receiver);
        result = curl_easy_perform(handle);
        long status = 0;
        curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
        m_status = static_cast<int>(status);
    }

    if (result != CURLE_OK)
        m_error = fmt::format("{}: {}", m_url, reason[0] ? reason.data() : curl_easy_strerror(result));
    else if (m_status < 200 || m_status > 299)
        m_error = fmt::format("{}: the server answered {}", m_url, m_status);
    if (!m_error.empty())
        m_body.clear();
    m_done.store(true, std::memory_order_release);
}

} // namespace engine
