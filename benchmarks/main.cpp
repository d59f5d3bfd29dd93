/*
 * Runs the benchmarks as GoogleTest tests and then prints the budget lines, with failures on
 * standard error. The exit status tells only whether the tests passed; a figure over its budget
 * shows in its line alone.
 */
#include "benchmarks/Budgets.h"
#include "tests/support/TestFolder.h"

#include <gmock/gmock.h>

#include <cstdio>

namespace {

// Says only what went wrong, so that the budget lines stand alone.
class Failures : public testing::EmptyTestEventListener {
    void OnTestPartResult(const testing::TestPartResult& result) override
    {
        // file_name is null for a failure that has no known place.
        if (result.failed())
            fmt::print(stderr, "{}:{}: {}\n", result.file_name() ? result.file_name() : "",
                       result.line_number(), result.message());
    }

    void OnTestEnd(const testing::TestInfo& test) override
    {
        if (test.result()->Failed())
            fmt::print(stderr, "benchmark {} could not run\n", test.name());
    }
};

} // namespace

int main(int argc, char** argv)
{
    // The environment is set before any test can start the client and read it.
    setenv("XDG_CACHE_HOME", (tests::BuildFolder() / "cache").c_str(), 1);
    setenv("TZ", "UTC", 1);
    testing::InitGoogleMock(&argc, argv);
    testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
    // Release hands the printer over to the caller, who must delete it; Append takes ownership of
    // its listener.
    delete listeners.Release(listeners.default_result_printer());
    listeners.Append(new Failures);
    const int result = RUN_ALL_TESTS();
    for (const std::string& line : benchmarks::Report())
        fmt::print("{}\n", line);
    std::fflush(stdout);
    return result;
}
