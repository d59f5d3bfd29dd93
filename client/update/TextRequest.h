#pragma once

#include "client/core/Client.h"
#include "engine/scene/Routine.h"

#include <atomic>
#include <string>
#include <thread>

namespace client {

// A small text fetched on a thread of its own, for a routine to wait on.
class TextRequest final : public Operation {
public:
    // Without `keep` the body is received and dropped, for a download that only has to succeed.
    explicit TextRequest(std::string url, bool keep = true);
    ~TextRequest() override;

    static std::shared_ptr<TextRequest> Get(std::string url, bool keep = true)
    {
        return std::make_shared<TextRequest>(std::move(url), keep);
    }

    bool IsDone() const override { return m_done.load(); }
    // Once done: the text, and "" unless it failed.
    const std::string& Text() const { return m_text; }
    const std::string& Error() const { return m_error; }
    const std::string& Url() const { return m_url; }

private:
    std::string m_url, m_text, m_error;
    std::atomic<bool> m_done = false;
    std::jthread m_thread;
};

} // namespace client
