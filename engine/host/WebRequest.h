#pragma once

#include "engine/scene/Routine.h"

#include <atomic>
#include <memory>
#include <string>
#include <thread>

namespace engine {

// One HTTP or HTTPS GET, carried out on a thread of its own; a routine can co_await it. Letting go of the
// last reference abandons the transfer. Certificates are checked against the system's trust store.
class WebRequest final : public Operation {
public:
    static std::shared_ptr<WebRequest> Get(std::string url);

    WebRequest(const WebRequest&) = delete;
    ~WebRequest() override;

    bool IsDone() const override { return m_done.load(std::memory_order_acquire); }
    // From 0 to 1, while the size of the answer is known.
    float Progress() const { return IsDone() ? 1.0f : m_progress.load(std::memory_order_relaxed); }

    // Once done: a 2xx answer, whose body follows.
    bool Succeeded() const { return IsDone() && m_error.empty(); }
    // Once done: 0 when no answer came.
    int Status() const { return IsDone() ? m_status : 0; }
    const std::string& Body() const;
    // Once done: why it did not succeed, or empty.
    const std::string& Error() const;

private:
    explicit WebRequest(std::string url);

    void Run(const std::stop_token& stop);

    std::string m_url;
    std::string m_body;
    std::string m_error;
    int m_status = 0;
    std::atomic<float> m_progress = 0;
    std::atomic<bool> m_done = false;
    // Last, so that it starts with everything above in place and is joined before any of it goes.
    std::jthread m_thread;
};

} // namespace engine
