#include "benchmarks/Bench.h"
#include "client/ui/framework/PanelManager.h"
#include "standin/Server.h"
#include "standin/topics/ChatTopic.h"

#include <algorithm>

namespace benchmarks {
namespace {

constexpr int ListFrames = 90;
// Chat lines that arrive in each frame of the flood.
constexpr int LinesPerFrame = 10;

} // namespace

// The second start, whose files the system has cached: until the login form is on screen and can be used.
TEST_F(bench, launch)
{
    const Locator play = In("LoginPanel").Showing("Play");
    Start();
    WaitFor(play);
    Stop();
    const double seconds = Seconds([&] {
        Start();
        SecondsUntil("the login screen", [&] { return IsShown(play); });
    });
    Record("launch", seconds);
    Picture("benchmark");
}

// Each panel of the game, opened in the lobby for the first time, until its first frame is drawn. Opened
// out of their context, some complain; only the time is looked at here.
TEST_F(bench, panel_open)
{
    Start();
    const std::vector<std::string> panels = GamePanels();
    ReachLobby("ann", "secret");
    Look();
    m_log.AllowErrors("");
    double slowest = 0;
    std::string slowestPanel;
    // The login screen is what launch measures.
    for (const std::string& panel : panels) {
        if (PanelManager::IsOpen(panel) || panel == "LoginPanel")
            continue;
        const double seconds = Seconds([&] {
            PanelManager::OpenPanel(panel, UILAYER::NORMAL);
            TimedFrame();
        });
        if (seconds > slowest)
            std::tie(slowest, slowestPanel) = std::tuple(seconds, panel);
        PanelManager::ClosePanel(panel);
        RunFrames(2);
        if (!InLobby())
            ReachLobby("ann", "secret");
    }
    fmt::print(stderr, "panel_open: the slowest was {}, {:.1f} ms\n", slowestPanel, slowest * 1000);
    Record("panel_open", slowest * 1000);
}

// The warehouse's props turned through by the wheel, then the world chat under a flood of lines.
TEST_F(bench, list_frame)
{
    Start();
    ReachLobby("ann", "secret");
    PanelManager::OpenPanel("WareHousePanel");
    const Locator ware = In("WareHousePanel");
    WaitFor(ware.Calling("BuyClick"));
    RunSeconds(1);
    Look();
    double worst = 0;
    const Vec2 list = PlaceOf(ware.Named("scrollView"));
    for (int frame = 0; frame < ListFrames; ++frame) {
        Input::Get().Push(InputEvents::Wheel{list, {0, frame < ListFrames / 2 ? -1.f : 1.f}});
        worst = std::max(worst, TimedFrame().seconds);
    }
    Click(ware.Calling("CloseClick"));
    WaitForGone(ware);

    Click(In("HobbyPanel").Calling("OpenChatPanel"));
    SkipAdvertIfShown();
    const Locator chat = In("ChatUIPanel");
    WaitFor(chat.Named("worldview"));
    Look();
    auto& world = Server()->GetTopic<standin::ChatTopic>();
    const standin::Player& mira = Server().PlayerNamed("Mira");
    for (int frame = 0; frame < ListFrames; ++frame) {
        for (int line = 0; line < LinesPerFrame; ++line)
            world.SayToWorld(mira, fmt::format("line {} of frame {}, which says a little more", line, frame));
        worst = std::max(worst, TimedFrame().seconds);
    }
    Picture("benchmark");
    Record("list_frame", worst * 1000);
}

} // namespace benchmarks
