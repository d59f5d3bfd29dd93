/*
 * Runs a GET on its own thread and publishes the outcome through one flag. The thread alone writes
 * the body, error and status, and sets m_done last; readers look at that flag first and get empty
 * values until then, so no lock is needed.
 */
#include "engine/host/WebRequest.h"

#include "engine/host/HttpTransfer.h"

#include <fmt/format.h>

namespace engine {
namespace {

// The URLs come from downloaded configuration, so nothing but the web is reached.
constexpr HttpTransfer::Limits Limits{
    .protocols = "http,https", .connectSeconds = 15, .slowBytes = 16, .slowSeconds = 30, .redirects = 5};

} // namespace

std::shared_ptr<WebRequest> WebRequest::Get(std::string url)
{
    // The constructor is private, which std::make_shared could not call.
    return std::shared_ptr<WebRequest>(new WebRequest(std::move(url)));
}

WebRequest::WebRequest(std::string url)
    : m_url(std::move(url)), m_thread([this](const std::stop_token& stop) { Run(stop); })
{}

WebRequest::~WebRequest() = default;

const std::string& WebRequest::Body() const
{
    static const std::string none;
    // Before the flag is set, the thread may still be appending to the body.
    return IsDone() ? m_body : none;
}

const std::string& WebRequest::Error() const
{
    static const std::string none;
    return IsDone() ? m_error : none;
}

void WebRequest::Run(const std::stop_token& stop)
{
    try {
        HttpTransfer transfer(m_url, Limits);
        transfer.OnWrite([this](const char* bytes, std::size_t size) {
            m_body.append(bytes, size);
            return true;
        });
        transfer.OnProgress([&](std::int64_t received, std::int64_t total) {
            // The total is 0 while unknown, which would divide by zero. Relaxed order will do, as
            // no other data hangs on the progress.
            if (total > 0)
                m_progress.store(static_cast<float>(received) / static_cast<float>(total),
                                 std::memory_order_relaxed);
            // Destroying the request asks the thread to stop and joins it, so the destructor waits
            // until curl next calls this.
            return !stop.stop_requested();
        });
        m_error = transfer.Perform();
        m_status = transfer.Status();
        // Any answer outside 2xx becomes an error, yet its status stays readable.
        if (m_error.empty() && (m_status < 200 || m_status > 299))
            m_error = fmt::format("{}: the server answered {}", m_url, m_status);
    } catch (const std::exception& failure) {
        m_error = failure.what();
    }
    // Part of a body or a server's error page is never handed out as a result.
    if (!m_error.empty())
        m_body.clear();
    // Reached after exceptions too, or a waiting routine would never go on. The release pairs with
    // the acquire in IsDone.
    m_done.store(true, std::memory_order_release);
}

} // namespace engine
