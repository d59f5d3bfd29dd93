/*
 * Checks the event queue between a network thread that raises events and the main thread that
 * handles them in its frames, above all when a raise that waits may return.
 */
#include "client/core/GameEventManager.h"
#include "tests/support/ClientTest.h"

namespace tests {
namespace {

using GameEventQueueTest = ClientTest;
using enum GameEventTypes;

TEST_F(GameEventQueueTest, AWaitingThreadGoesOnOnlyAfterEverythingQueuedWasHandled)
{
    std::atomic<int> handled = 0;
    // Minus one means still waiting, so a release before any event was handled would show as 0.
    std::atomic<int> handledWhenReleased = -1;
    GameEventManager::RegisterEvent(EngineIdle, [&] { ++handled; });
    GameEventManager::SetEnableEventFiring(false);

    std::jthread network([&](std::stop_token stop) {
        for (int i = 0; i < 99; ++i)
            GameEventManager::RaiseEventSocket(EngineIdle);
        // The hundredth event, and the one that waits.
        GameEventManager::RaiseEventSocketSync(EngineIdle, nullptr, stop);
        handledWhenReleased = handled.load();
    });
    RunFrames(20);
    EXPECT_EQ(handled, 0);

    GameEventManager::SetEnableEventFiring(true);
    while (handledWhenReleased < 0)
        RunFrames();
    EXPECT_EQ(handledWhenReleased, 100);
}

TEST_F(GameEventQueueTest, TheWaitEndsWithTheConnectionOrTheApplication)
{
    GameEventManager& bus = *GameEventManager::Instance();
    const auto wait = [](std::stop_token stop) {
        GameEventManager::RaiseEventSocketSync(EngineIdle, nullptr, stop);
    };

    std::jthread connection(wait);
    connection.request_stop();
    connection.join();

    // This token can never be stopped, so only destroying the manager can end the wait; otherwise
    // the join would hang.
    std::thread application(wait, std::stop_token());
    bus.Owner().DestroyNow();
    application.join();
    EXPECT_FALSE(GameEventManager::HasInstance());
}

} // namespace
} // namespace tests
