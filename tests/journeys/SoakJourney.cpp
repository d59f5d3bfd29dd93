#include "client/assets/AssetLoadManager.h"
#include "client/core/GameEventManager.h"
#include "client/ui/framework/PanelManager.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/render/Graphics.h"
#include "engine/render/gl/GlObject.h"
#include "engine/scene/Scene.h"
#include "standin/match/Match.h"
#include "tests/support/Journey.h"

#include <fmt/format.h>

namespace tests {
namespace {

// What a cycle must give back.
struct Census {
    std::size_t objects = Scene::Get().ObjectCount();
    std::size_t handlers = GameEventManager::HandlerCount();
    int references = AssetLoadManager::ReferenceCount();
    std::size_t glObjects = GlObject::HeldCount();

    bool operator==(const Census&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Census& census)
{
    return out << fmt::format("{} objects, {} handlers, {} bundle references, {} GL objects", census.objects,
                              census.handlers, census.references, census.glObjects);
}

} // namespace

// Lobby and match, again and again, with every panel opened and drawn on the way: once the first rounds have
// filled what is kept for the run, each round gives back all it took.
TEST_F(journey, soak)
{
    // The match's skill bar, opened in the lobby, finds no match to show.
    m_log.AllowErrors("SkillPanel: use of an unbound handle");
    Start();
    ReachLobby("ann", "secret");
    const std::vector<std::string> panels = GamePanels();

    const auto openEveryPanel = [&] {
        for (const std::string& panel : panels) {
            SCOPED_TRACE(panel);
            PanelManager::OpenPanel(panel);
            RunFrames(2);
            Graphics::Get().DrawFrame();
            PanelManager::ClosePanel(panel);
            RunFrames(1);
            ASSERT_TRUE(InLobby());
        }
    };
    const auto play = [&](PlayerType camp) {
        standin::Match& match = StartMatch({&Server().PlayerNamed("annie")}, camp);
        PlayToTheHunt(match);
        WaitForText("The hunt is on!");
        Graphics::Get().DrawFrame();
        match.EndPhase();
        WaitForPanel("SettlePanel", 15);
        Click(In("SettlePanel").Calling("ExitClick"));
        SkipAdvertIfShown();
        WaitUntil("the lobby", [] { return InLobby() && PanelManager::IsOpen("HobbyPanel"); });
        RunSeconds(1);
        Graphics::Get().DrawFrame();
    };
    const auto round = [&] {
        openEveryPanel();
        play(PlayerType::Hider);
        openEveryPanel();
        play(PlayerType::Seeker);
    };

    // What nothing uses goes now rather than at the next collection, and the idle targets of drawing
    // after their frames: whatever is left is held.
    const auto census = [&] {
        AssetLibrary::Get().ReleaseUnusedAssets();
        RunSeconds(3);
        return Census();
    };
    round();
    const Census start = census();
    for (int again = 1; again <= 3; ++again) {
        round();
        EXPECT_EQ(census(), start) << "after round " << again;
    }
    Picture("lobby");
}

} // namespace tests
