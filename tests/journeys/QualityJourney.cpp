#include "client/ui/framework/PanelManager.h"
#include "engine/host/Settings.h"
#include "engine/render/Graphics.h"
#include "standin/Player.h"
#include "tests/support/Journey.h"

namespace tests {
namespace {

// The share of the pixels in which two pictures differ.
double Differing(const Bitmap& a, const Bitmap& b)
{
    std::size_t differing = 0;
    for (std::size_t i = 0; i < a.Pixels().size(); ++i)
        differing += a.Pixels()[i] != b.Pixels()[i];
    return static_cast<double>(differing) / static_cast<double>(a.Pixels().size());
}

} // namespace

// Low quality draws the scene at a lower resolution and without the shadows under things, while the interface
// over it stays sharp.
TEST_F(journey, quality)
{
    Start();
    ReachLobby("ann", "secret");
    StartMatch({&Server().PlayerNamed("annie")}, PlayerType::Hider);
    WaitForPanel("SkillPanel");
    const Locator hud = In("SkillPanel");
    const auto choose = [&](const std::string& level) {
        Click(hud.Calling("OpenSettingClick"));
        const Locator settings = In("SettingPanel");
        Click(settings.Showing(level));
        Click(settings.Calling("CloseClick"));
        WaitForGone(settings);
    };

    choose("Low");
    EXPECT_EQ(Settings::GetInt("GameQuality"), 0);
    Picture("low");
    Graphics& graphics = Graphics::Get();
    const Bitmap low = graphics.Capture();
    // The same moment at the highest level.
    graphics.SetQuality(Quality::High);
    const Bitmap high = graphics.Capture();
    EXPECT_GT(Differing(low, high), 0.2);
    const IVec2 button(PlaceOf(hud.Calling("OpenSettingClick"), {0.5f, 0.2f}));
    EXPECT_EQ(low.At(button.x, button.y), high.At(button.x, button.y));

    graphics.SetQuality(Quality::Low);
    choose("High");
    EXPECT_EQ(graphics.GetQuality(), Quality::High);
    Picture("high");

    // The choice holds after a restart, before the settings are opened again.
    choose("Low");
    Start();
    WaitForPanel("LoginPanel");
    EXPECT_EQ(Graphics::Get().GetQuality(), Quality::Low);
}

} // namespace tests
