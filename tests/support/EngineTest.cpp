/*
 * Builds an engine on a temporary data folder and a manual clock, and moves time only by whole
 * frames.
 */
#include "tests/support/EngineTest.h"

namespace tests {

EngineOptions TestOptions(const std::filesystem::path& dataFolder)
{
    return {.window = {.mode = WindowMode::Headless},
            .device = {
                .model = "Test", .dataFolder = dataFolder, .contentFolder = BuildFolder() / "test-content"}};
}

EngineTest::EngineTest(WindowMode mode)
{
    EngineOptions options = TestOptions(m_folder.Path());
    options.window.mode = mode;
    m_engine.emplace(options, m_clock);
}

void EngineTest::RunFrames(int count)
{
    for (int i = 0; i < count; ++i) {
        m_clock.Advance(FrameTime);
        m_engine->RunFrame();
    }
}

void EngineTest::RunSeconds(double seconds)
{
    // Rounds to the nearest frame: 0.5 s runs 15 frames, 0.01 s runs none.
    RunFrames(static_cast<int>(std::lround(seconds / FrameTime)));
}

} // namespace tests
