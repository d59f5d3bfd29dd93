#pragma once

#include "engine/base/Log.h"

#include <mutex>
#include <string>
#include <vector>

namespace tests {

// Records the log, and at its end fails the test for every error that nobody took or allowed.
class TestLog {
public:
    TestLog();
    ~TestLog();

    // Accounts for the errors so far that contain the text, and gives their number.
    int TakeErrors(std::string_view text);
    // Accounts for all errors, past and future, that contain the text.
    void AllowErrors(std::string text);
    // The number of lines, of any level, that contain the text.
    int Count(std::string_view text) const;

private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_lines;
    std::vector<std::string> m_errors;
    std::vector<std::string> m_allowed;
    engine::LogSink m_sink;
};

} // namespace tests
