/*
 * Collects log lines through a sink that lives as long as the object, under a mutex because lines
 * can come from other threads. Errors are also kept in a second list, from which TakeErrors and
 * the allowed texts strike entries; what remains there at destruction fails the test.
 */
#include "tests/support/TestLog.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tests {
namespace {

auto Containing(std::string_view text)
{
    // Holds only a view, so the text must outlive the predicate.
    return [text](const std::string& line) { return line.find(text) != line.npos; };
}

} // namespace

TestLog::TestLog()
    : m_sink([this](engine::LogLevel level, std::string_view line) {
          std::scoped_lock lock(m_mutex);
          m_lines.emplace_back(line);
          // Being in both lists, an error still shows up in Count after TakeErrors has removed it.
          if (level == engine::LogLevel::Error)
              m_errors.emplace_back(line);
      })
{}

TestLog::~TestLog()
{
    constexpr std::size_t linesShown = 30;
    // Allowed texts are applied only here, which is why they also cover errors logged before
    // AllowErrors was called.
    for (const std::string& allowed : m_allowed)
        TakeErrors(allowed);
    if (!m_errors.empty())
        ADD_FAILURE() << m_errors.size() << " unexpected errors were logged, first: " << m_errors.front();
    // Of 100 lines this prints those from index 70 on; of 12, the min keeps the unsigned start at
    // 0.
    if (testing::Test::HasFailure())
        for (std::size_t i = m_lines.size() - std::min(m_lines.size(), linesShown); i < m_lines.size(); ++i)
            fmt::print("    log: {}\n", m_lines[i]);
}

int TestLog::TakeErrors(std::string_view text)
{
    std::scoped_lock lock(m_mutex);
    return static_cast<int>(std::erase_if(m_errors, Containing(text)));
}

void TestLog::AllowErrors(std::string text)
{
    m_allowed.push_back(std::move(text));
}

int TestLog::Count(std::string_view text) const
{
    std::scoped_lock lock(m_mutex);
    return static_cast<int>(std::ranges::count_if(m_lines, Containing(text)));
}

} // namespace tests
