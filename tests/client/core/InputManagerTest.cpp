/*
 * Feeds key edges, button presses and game events into the static input and parameter managers and
 * checks the state they hold afterwards. Pushed keys take effect when a frame runs, while button
 * presses and setters act at once. An event raised on the shared bus clears the axes, and in the
 * last test an event tells a listener that a stored value has changed.
 */
#include "client/core/InputManager.h"

#include "client/core/GameEventManager.h"
#include "client/core/GameParamManager.h"
#include "engine/host/Input.h"
#include "tests/support/ClientTest.h"

namespace tests {
namespace {

class InputManagerTest : public ClientTest {
protected:
    InputManagerTest() { InputManager::CreateInstance(); }

    // The movement axes after a frame with these keys going down or up.
    Vec2 After(std::initializer_list<InputEvents::Keyboard> keys)
    {
        for (const InputEvents::Keyboard& key : keys)
            Input::Get().Push(key);
        RunFrames();
        return {InputManager::GetAxis("Horizontal"), InputManager::GetAxis("Vertical")};
    }
};

TEST_F(InputManagerTest, OnlyKeyEdgesWriteTheAxes)
{
    EXPECT_EQ(After({{Key::W}, {Key::A}}), Vec2(-1, 1));
    // A is still held, so Horizontal keeps its -1 without a new edge, and S overwrites the 1 that
    // W wrote.
    EXPECT_EQ(After({{Key::S}}), Vec2(-1, -1));
    // W was not released, yet letting go of S gives 0 and not 1: the axis is not worked out again
    // from the keys still held.
    EXPECT_EQ(After({{Key::S, false}}), Vec2(-1, 0));
    GameEventManager::RaiseEvent(GameEventTypes::EnterScene);
    EXPECT_EQ(After({}), Vec2(0));
    // Both edges of D fall into one frame, and the axis ends at 0.
    EXPECT_EQ(After({{Key::D}, {Key::D, false}}), Vec2(0));
    EXPECT_FALSE(InputManager::HasInput());
}

TEST_F(InputManagerTest, AButtonsEdgesLastOneFrame)
{
    InputManager::Pressed("Jump");
    EXPECT_TRUE(InputManager::GetButtonDown("Jump"));
    RunFrames();
    // The button is still held from the frame before, so pressing it again gives no new down edge.
    InputManager::Pressed("Jump");
    EXPECT_TRUE(InputManager::GetButton("Jump") && !InputManager::GetButtonDown("Jump"));
    InputManager::ClearAllInput();
    EXPECT_TRUE(InputManager::GetButtonUp("Jump") && !InputManager::GetButton("Jump"));

    EXPECT_EQ(InputManager::GetAxis("Jump"), 0);
    EXPECT_EQ(m_log.TakeErrors("not foundJump"), 1);
}

using GameParamManagerTest = ClientTest;

TEST_F(GameParamManagerTest, HasDefaultsAndStoresBeforeItAnnounces)
{
    EXPECT_EQ(GameParamManager::GetCameraDis(), 0.5f);
    EXPECT_TRUE(GameParamManager::IsAutoOpenGuidePanel());
    GameParamManager::SetOpenNum(1);
    EXPECT_FALSE(GameParamManager::IsAutoOpenGuidePanel());

    float heard = GameParamManager::GetSensitivity();
    EXPECT_EQ(heard, 1);
    // The listener reads through the getter, so it hears 0.25 only if the setter stores before it
    // raises the event.
    GameEventManager::RegisterEvent(GameEventTypes::SetSensivity,
                                    [&] { heard = GameParamManager::GetSensitivity(); });
    GameParamManager::SetSensitivity(0.25f);
    EXPECT_EQ(heard, 0.25f);
}

} // namespace
} // namespace tests
