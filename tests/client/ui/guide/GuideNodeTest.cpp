/*
 * Steps tutorial nodes by hand, without the tutorial's screen, and records the game events they
 * raise. The constructor registers a recorder for six event types, which fills m_events; Run
 * empties that list after each frame, so an event is tied to the frame that raised it. The tests
 * compare these frames for several step IDs, and also cover the text put into the entry arguments
 * and rows that cannot be parsed.
 */
#include "client/ui/guide/GuideNode.h"

#include "client/core/GameEventManager.h"
#include "tests/support/ClientTest.h"
#include "tests/support/Tables.h"

namespace tests {
namespace {

// Seconds in one step. With a wait of 0.25 s, two steps reach 0.2 and the third 0.3, so the wait
// ends in the third frame.
constexpr float Frame = 0.1f;

class GuideNodeTest : public ClientTest {
protected:
    GuideNodeTest()
    {
        LoadTables();
        for (const GameEventTypes type :
             {GameEventTypes::ShowGuideModel, GameEventTypes::ChangeGuideModel, GameEventTypes::ShowGuideTime,
              GameEventTypes::CreateGuidePolice, GameEventTypes::GuidePoliceMove,
              GameEventTypes::GuideRotateComplete})
            GameEventManager::RegisterEvent(type, [this, type](CustomParam& args) {
                // Written as the event's name, then a space and its first argument if it has one,
                // as in "GuidePoliceMove target". Further arguments are not recorded.
                std::string event(GameEventNames[static_cast<int>(type)]);
                if (args.Count() > 0)
                    event += " " + args.GetValueToString(0);
                m_events.push_back(std::move(event));
            });
    }

    // The events of each frame, joined by commas, frame by frame.
    std::vector<std::string> Run(GuideNode& node, int frames)
    {
        std::vector<std::string> seen;
        for (int i = 0; i < frames; ++i) {
            // Called before every update, not just the first, so an event expected once also
            // proves that the node does not repeat it on entering again.
            node.Enter();
            node.Update(Frame);
            std::string line;
            // exchange leaves m_events empty for the next frame.
            for (const std::string& event : std::exchange(m_events, {}))
                line += (line.empty() ? "" : ",") + event;
            seen.push_back(line);
        }
        return seen;
    }

    std::vector<std::string> m_events;
};

TEST_F(GuideNodeTest, EveryCapitalLOfTheEntryTextStandsForTheLanguageText)
{
    struct Case {
        std::string enterArgs, language, expected;
    };
    // The replacement works on letters, not on whole parts: the L of "Lamp" goes too, which gives
    // "goamp". Small letters stay.
    for (const auto& [enterArgs, language, expected] : std::vector<Case>{
             {"hint;L;anchor;0,0", "welcome_text", "hint;welcome_text;anchor;0,0"},
             {"Lamp;L;lock", "go", "goamp;go;lock"},
             {"no capital here", "x", "no capital here"},
             {"L", "", ""},
         })
        EXPECT_EQ(GuideNode::EnterArgument({.EnterArgs = enterArgs, .Language = language}), expected)
            << enterArgs;
}

// Without the tutorial's screen no condition holds and no step completes, so only the steps' own parts run.
TEST_F(GuideNodeTest, TheStepsOfTheirOwnRaiseTheirEventsOnTheirFrames)
{
    struct Case {
        int id;
        std::string eventArgs;
        std::vector<std::string> frames;
    };
    const std::string model = "ShowGuideModel GuideModel";
    const std::string move = "GuidePoliceMove target";
    const std::string rotated = "GuideRotateComplete";
    // The wait of 0.25 s is over in the third frame.
    for (const auto& [id, eventArgs, frames] : std::vector<Case>{
             // Before the wait, on every frame.
             {8, "GuideModel", {model, model, model, model, model}},
             {8, "", {"", "", "", "", ""}},
             // Once, then the move after the wait, on every frame.
             {15, "spawn;target", {"CreateGuidePolice spawn", "", move, move, move}},
             {15, "spawn", {"", "", "", "", ""}},
             {22, "", {"ShowGuideTime", "", "", "", ""}},
             // After the wait: once, or on every frame.
             {1, "", {"", "", rotated, "", ""}},
             {21, "", {"", "", rotated, rotated, rotated}},
             {5, "GuideModel", {"", "", "", "", ""}},
         }) {
        GuideNode node(
            {.ID = id, .Condition = "0", .Action = "0", .AutoTime = "0.25", .EventArgs = eventArgs});
        // A step that needs two parts, such as 15, raises nothing at all when given one.
        EXPECT_EQ(Run(node, 5), frames) << id << " " << eventArgs;
        EXPECT_FALSE(node.IsComplete());
    }
}

TEST_F(GuideNodeTest, AMalformedRowIsLoggedAndLeavesTheRestOfTheStep)
{
    GuideNode node({.ID = 30, .Condition = "x", .Action = "0;y", .AutoTime = "soon", .Audio = "loud"});
    // One error each for the condition "x", the action "y", the time "soon" and the audio "loud";
    // the 0 in the action list is valid. They are logged by the constructor, before the first
    // update.
    EXPECT_EQ(m_log.TakeErrors("tutorial step 30"), 4);
    EXPECT_EQ(Run(node, 2), std::vector<std::string>(2, ""));
    EXPECT_FALSE(node.IsComplete());
}

} // namespace
} // namespace tests
