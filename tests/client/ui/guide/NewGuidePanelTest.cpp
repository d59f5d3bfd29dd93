/*
 * Opens the real tutorial panel and checks it from three sides: the conditions and actions it
 * offers to the steps, the game events it answers, and its widgets. Input and events go in through
 * InputManager and GameEventManager, and the results are read from the panel's manifest. The last
 * test adds its own table rows and lets a GuideNode call the panel's methods by name, so the whole
 * path from row to widget runs.
 */
#include "client/ui/guide/NewGuidePanel.h"

#include "client/config/ConfigManager.h"
#include "client/core/GameEventManager.h"
#include "client/core/InputManager.h"
#include "client/ui/framework/PanelManager.h"
#include "client/ui/guide/GuideNode.h"
#include "engine/ui/text/Text.h"
#include "tests/support/ClientTest.h"
#include "tests/support/Tables.h"

namespace tests {
namespace {

// The tutorial's screen from the content, in a scene without a player, a chair or a police officer.
class NewGuidePanelTest : public ClientTest {
protected:
    // The tables must be loaded before the panel opens, and the frame after it lets the panel
    // start.
    NewGuidePanelTest()
    {
        LoadTables();
        m_panel = PanelManager::OpenPanel<NewGuidePanel>("NewGuidePanel");
        RunFrames();
    }

    // Destroys the panel manager while the ClientTest base still exists, since a derived
    // destructor runs before its base's.
    ~NewGuidePanelTest() override { PanelManager::Instance()->Owner().DestroyNow(); }

    const NewGuidePanelManifest& W() const { return m_panel->Widgets(); }

    // A widget that is not bound counts as hidden. The check looks at the object's own flag, not
    // at its parents'.
    static bool Shown(const Handle<Transform>& widget) { return widget && widget->Owner().IsActiveSelf(); }

    std::string TipText() const { return W().tip->Owner().GetComponentInChildren<Text>()->GetText(); }

    Handle<NewGuidePanel> m_panel;
};

TEST_F(NewGuidePanelTest, OpensWithItsHintsAndControlsHidden)
{
    ASSERT_TRUE(m_panel);
    const NewGuidePanelManifest& w = W();
    for (const Handle<Transform>& hidden :
         {Handle<Transform>(w.smllhint), Handle<Transform>(w.bighint), w.hptra, w.tip, w.locktra, w.camera,
          w.left, w.right, w.catchhint, w.steptra})
        EXPECT_FALSE(Shown(hidden)) << hidden->Owner().Name();

    // The conditions show what they wait for.
    m_panel->IsLock();
    // These calls are questions with a side effect: asking whether the player has done something
    // also shows the control for it. That is why their results are not used here.
    m_panel->CameraClick();
    m_panel->LeftRotate();
    EXPECT_TRUE(Shown(w.locktra) && Shown(w.camera) && Shown(w.left) && Shown(w.rightdrag));
}

TEST_F(NewGuidePanelTest, TheAxesAnswerTheInputConditions)
{
    struct Case {
        std::string_view axis;
        float value;
        bool move, rotate, right, left;
    };
    // Either movement axis counts as moving and either skill axis as rotating, but only the
    // vertical skill axis gives a direction: above 0 is right, below 0 is left. There is no dead
    // zone, as 0.001 already counts.
    for (const auto& [axis, value, move, rotate, right, left] : std::vector<Case>{
             {InputManager::horizontalAxisName, -1, true, false, false, false},
             {InputManager::verticalAxisName, 0.5f, true, false, false, false},
             {InputManager::skillHorizontalAxisName, 2, false, true, false, false},
             {InputManager::skillVerticalAxisName, 0.001f, false, true, true, false},
             {InputManager::skillVerticalAxisName, -3, false, true, false, true},
         }) {
        // Forgets the input of the row before, which would otherwise still answer.
        m_panel->ResetSwith();
        InputManager::UpdateAxis(axis, value);
        EXPECT_EQ(m_panel->IsMove(), move) << axis << " " << value;
        EXPECT_EQ(m_panel->IsRotate(), rotate) << axis << " " << value;
        EXPECT_EQ(m_panel->RightRotate(), right) << axis << " " << value;
        EXPECT_EQ(m_panel->LeftRotate(), left) << axis << " " << value;
    }
    m_panel->ResetSwith();
    EXPECT_FALSE(m_panel->IsMove() || m_panel->IsRotate());
}

TEST_F(NewGuidePanelTest, ASmallHintStaysLongerAtTheLockAndHoldsTheStepWhileItMoves)
{
    const RectTransform& hint = *W().smllhint;
    for (const auto& [anchor, seconds] : {std::pair("lock", 3.0), {"anchor_turn", 1.0}}) {
        // The parts are split at semicolons. The third names a sibling of the hint to stand at and
        // the fourth the offset from it; the first decides where the hint's child sits, at y 30
        // for guide_down and -19 for guide_up.
        m_panel->ShowSmallHint(fmt::format("guide_down;guide_lock;{};10,-20", anchor));
        EXPECT_TRUE(Shown(W().smllhint));
        EXPECT_FALSE(m_panel->CanNextGuide()) << "while it grows";
        const Vec3 at = hint.Owner().Parent()->Find(anchor)->GetTransform().LocalPosition();
        EXPECT_EQ(hint.LocalPosition(), at + Vec3(10, -20, 0));
        EXPECT_EQ(hint.Owner().Child(0).GetTransform().LocalPosition(), Vec3(-184, 30, 0));
        // For the lock the checks fall at 2.8 s, 3.1 s and 3.6 s: at rest, shrinking, gone. For
        // the other anchor they fall at 0.8 s, 1.1 s and 1.6 s.
        RunSeconds(seconds - 0.2);
        EXPECT_TRUE(m_panel->CanNextGuide() && Shown(W().smllhint)) << anchor;
        RunSeconds(0.3);
        EXPECT_FALSE(m_panel->CanNextGuide()) << "while it shrinks";
        RunSeconds(0.5);
        EXPECT_TRUE(m_panel->CanNextGuide());
        EXPECT_FALSE(Shown(W().smllhint)) << anchor;
    }

    // With a fifth part it stays, with its OK button or without.
    for (const int mask : {1, 0}) {
        m_panel->ShowSmallHint(fmt::format("guide_up;guide_lock;lock;0,0;{}", mask));
        // Longer than the 3 s after which a hint at the lock would close by itself.
        RunSeconds(5);
        EXPECT_TRUE(Shown(W().smllhint));
        EXPECT_EQ(Shown(W().surebtn), mask == 1);
        EXPECT_EQ(hint.Owner().Child(0).GetTransform().LocalPosition(), Vec3(-184, -19, 0));
        m_panel->CloseInteractionHint();
        RunSeconds(0.5);
        EXPECT_FALSE(Shown(W().smllhint));
    }
    // A hint that was never shown cannot finish closing.
    EXPECT_TRUE(m_panel->CanNextGuide());
    // The loop has already hidden the hint, so this closing has no end to reach. CanNextGuide
    // stays false even after 1 s, though 0.5 s was enough for a hint that was up.
    m_panel->CloseInteractionHint();
    RunSeconds(1);
    EXPECT_FALSE(m_panel->CanNextGuide());
}

TEST_F(NewGuidePanelTest, TheCountdownRunsOnceFromTenToNothing)
{
    GameEventManager::RaiseEvent(GameEventTypes::ShowGuideTime);
    std::vector<std::string> shown;
    // Moves the samples to the middle of each second, away from the moments when the text changes.
    // The first is taken at 0.5 s and shows 10, the eleventh at 10.5 s and shows 0; the twelfth
    // proves that it stops there.
    RunSeconds(0.5);
    for (int second = 0; second < 12; ++second) {
        shown.push_back(W().timer->GetText());
        RunSeconds(1);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"10", "9", "8", "7", "6", "5", "4", "3", "2", "1", "0", "0"}));
    // Emptied so that any write by a second countdown would show.
    WidgetHelpers::SetText(W().timer, "");
    GameEventManager::RaiseEvent(GameEventTypes::ShowGuideTime);
    RunSeconds(2);
    EXPECT_EQ(W().timer->GetText(), "");
}

TEST_F(NewGuidePanelTest, ACatchWithoutTheChairOnlyShowsTheHint)
{
    GameEventManager::RaiseEvent(GameEventTypes::GuideModelCatched);
    RunFrames(2);
    EXPECT_TRUE(Shown(W().catchhint));
    // An unknown target gives false and one logged error, not a crash.
    EXPECT_FALSE(m_panel->PoliceAttack("nowhere"));
    EXPECT_EQ(m_log.TakeErrors("target is null"), 1);
    GameEventManager::RaiseEvent(GameEventTypes::CreateGuidePolice, "nowhere");
    EXPECT_EQ(m_log.TakeErrors("创建警察错误"), 1);
}

// Condition i goes with action i; the actions left over run once the step's time is up.
TEST_F(NewGuidePanelTest, EachConditionThatHoldsRunsItsActionAndTheRestWait)
{
    const auto conditions = ConfigManager::Get<ConditionCfgLoader>();
    conditions->OnReadRow({.ID = 901, .Method = "IsMove"});
    conditions->OnReadRow({.ID = 902, .Method = "RightRotate"});
    const auto actions = ConfigManager::Get<ActionCfgLoader>();
    // Three actions for two conditions: 903 has no partner and is the one left to wait. Each
    // writes its own ID into the tip, so the text tells which ran last.
    for (const int id : {901, 902, 903})
        actions->OnReadRow({.ID = id, .Method = "ShowTip", .Args = fmt::format("tip{}", id)});
    GuideNode node({.ID = 40, .Condition = "901;902", .Action = "901;902;903", .AutoTime = "0.5"});
    const auto frames = [&](int count) {
        for (int i = 0; i < count; ++i)
            node.Update(0.1f);
    };

    frames(3);
    EXPECT_FALSE(Shown(W().tip));
    InputManager::UpdateAxis(InputManager::verticalAxisName, 1);
    frames(1);
    EXPECT_EQ(TipText(), "tip901");
    // This passes 0.5 s since the node's first update, yet tip903 does not appear: the wait does
    // not start while a condition is open.
    frames(3);
    EXPECT_EQ(TipText(), "tip901") << "the second condition does not hold yet";
    InputManager::UpdateAxis(InputManager::skillVerticalAxisName, 1);
    frames(1);
    EXPECT_EQ(TipText(), "tip902");
    // The second condition held in frame 8. Frames 9 to 13 use up the 0.5 s, frame 14 runs the
    // last action, and the node is complete one frame later, in frame 15.
    frames(5);
    EXPECT_EQ(TipText(), "tip902");
    EXPECT_FALSE(node.IsComplete());
    frames(1);
    EXPECT_EQ(TipText(), "tip903");
    frames(1);
    EXPECT_TRUE(node.IsComplete());
}

} // namespace
} // namespace tests
