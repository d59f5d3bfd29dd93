#pragma once

#include "engine/Engine.h"
#include "tests/support/TestFolder.h"
#include "tests/support/TestLog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

namespace tests {

using namespace engine;

// A headless English machine with the compiled content and its own data folder.
EngineOptions TestOptions(const std::filesystem::path& dataFolder);

// A running engine on a manual clock. Any error logged that the test did not expect fails it.
class EngineTest : public testing::Test {
protected:
    static constexpr double FrameTime = 1.0 / 30;

    explicit EngineTest(WindowMode mode = WindowMode::Headless);

    void RunFrames(int count = 1);
    void RunSeconds(double seconds);

    TestLog m_log;
    TestFolder m_folder;
    ManualClock m_clock;
    std::optional<Engine> m_engine;
};

} // namespace tests
