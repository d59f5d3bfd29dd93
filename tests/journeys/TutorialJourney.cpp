#include "client/config/ConfigManager.h"
#include "client/config/LanguageTables.h"
#include "client/core/GameParamManager.h"
#include "client/net/KzNetObjectManager.h"
#include "client/ui/framework/PanelManager.h"
#include "client/ui/guide/GuideManager.h"
#include "client/world/EntityManager.h"
#include "client/world/SceneManager.h"
#include "engine/host/Device.h"
#include "engine/host/Settings.h"
#include "engine/host/Window.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "standin/Player.h"
#include "tests/support/Journey.h"

namespace tests {
namespace {

constexpr int GuideScene = 201;

Vec3 PlaceOfObject(std::string_view name)
{
    const Handle<Object> found = Scene::Find(name);
    if (!found)
        throw std::runtime_error(fmt::format("no {} in the scene", name));
    return found->GetTransform().Position();
}

float DistanceTo(const Vec3& place)
{
    const Vec3 at = EntityManager::MainPlayer()->Position();
    return glm::distance(Vec2(at.x, at.z), Vec2(place.x, place.z));
}

// The keys that walk towards the place, as the camera faces.
std::vector<Key> KeysTowards(const Vec3& place)
{
    const Vec3 at = EntityManager::MainPlayer()->Position();
    const Vec3 look = Camera::Main()->GetTransform().Forward();
    const Vec2 forward = Normalized(Vec2(look.x, look.z));
    const Vec2 right(forward.y, -forward.x);
    const Vec2 way = Normalized(Vec2(place.x - at.x, place.z - at.z));
    std::vector<Key> keys;
    if (const float ahead = glm::dot(way, forward); std::abs(ahead) > 0.35f)
        keys.push_back(ahead > 0 ? Key::W : Key::S);
    if (const float side = glm::dot(way, right); std::abs(side) > 0.35f)
        keys.push_back(side > 0 ? Key::D : Key::A);
    return keys;
}

// A new player, logged in, with a role made, whom the stand-in has sent into the tutorial; and the steps of
// the tutorial as a player takes them.
#define HIDESEEK_TUTORIAL(account)                                                                           \
    m_newPlayer = true;                                                                                      \
    Start();                                                                                                 \
    LogIn(account, "secret");                                                                                \
    Fill(In("CreatRolePanel").Named("input"), account "ie");                                                 \
    Click(In("CreatRolePanel").Calling("EnterGame"));                                                        \
    WaitForPanel("NewGuidePanel");                                                                           \
    EXPECT_EQ(KzNetObjectManager::Scene()->ConfigID(), GuideScene);                                          \
    const Locator guide = In("NewGuidePanel");                                                               \
    const auto waitFor = [&](int step) {                                                                     \
        WaitUntil(fmt::format("step {}", step), [&] { return GuideManager::CurrentStep() == step; });        \
        RunSeconds(0.5);                                                                                     \
    };                                                                                                       \
    const auto finish = [&](int step) {                                                                      \
        WaitUntil(fmt::format("step {} to be done", step),                                                   \
                  [&] { return GuideManager::CurrentStep() != step; });                                      \
    };                                                                                                       \
    /* The big hint's button, by its key, after a picture of the hint. */                                    \
    [[maybe_unused]] const auto next = [&](int step, const std::string& picture) {                           \
        waitFor(step);                                                                                       \
        Picture(picture);                                                                                    \
        Press(Key::N);                                                                                       \
        finish(step);                                                                                        \
    };                                                                                                       \
    [[maybe_unused]] const auto walkTo = [&](const Vec3& place, float within) {                              \
        for (int tries = 0; tries < 60 && DistanceTo(place) >= within; ++tries) {                            \
            const std::vector<Key> keys = KeysTowards(place);                                                \
            for (const Key key : keys)                                                                       \
                KeyDown(key);                                                                                \
            RunSeconds(std::clamp(DistanceTo(place) / 10, 0.05f, 0.3f));                                     \
            for (const Key key : keys)                                                                       \
                KeyUp(key);                                                                                  \
            RunFrames(3);                                                                                    \
        }                                                                                                    \
        EXPECT_LT(DistanceTo(place), within);                                                                \
    }

// A newcomer is taught in the language the game speaks, not only in the few that the tutorial began with, and
// the hints that name a button name it as it reads.
TEST_F(journey, tutorial_speaks_the_players_language)
{
    for (const char* locale :
         {"zh_CN", "ja", "zh_TW", "th", "vi", "id", "ru", "es", "pt", "it", "fr", "de", "ar"}) {
        SCOPED_TRACE(locale);
        m_options.device.language = LanguageOfLocale(locale);
        HIDESEEK_TUTORIAL("newbie");
        waitFor(2);
        const std::string welcome = TextOf(guide.Named("bigmsg"));
        EXPECT_FALSE(welcome.empty());
        EXPECT_EQ(welcome.find("Welcome"), std::string::npos) << welcome;
        EXPECT_NE(TextOf(guide.Calling("SkipGuideClick")), "Skip");
        const auto text = [](std::string_view key) {
            return ConfigManager::Get<LanguageChangeCfgLoader>()->GetLanguage(
                key, GameParamManager::GetLanguageType());
        };
        for (const auto& [hint, button] :
             {std::pair{"guide_lock", "hud_lock"}, std::pair{"guide_view", "guide_camera"}})
            EXPECT_NE(text(hint).find(text(button)), std::string::npos)
                << text(hint) << " / " << text(button);
        Picture(std::string(locale) + "-welcome");
        ForgetEverything();
    }
}

TEST_F(journey, tutorial)
{
    HIDESEEK_TUTORIAL("newbie");
    next(2, "welcome");

    // Walking into the ring, by the keys.
    waitFor(3);
    Picture("walk");
    walkTo(PlaceOfObject("effect3"), 1);
    finish(3);

    // Looking right and left on the turn pad, where a hand points the way; the stick's hint has gone.
    const auto handPoints = [&] { return Find(guide.Named("rightdrag")).GetTransform().LocalScale().x; };
    waitFor(1);
    Picture("look-right");
    EXPECT_GT(handPoints(), 0);
    EXPECT_FALSE(IsShown(guide.Named("leftdrag")));
    Drag(guide.Named("turnpad"), {240, 0});
    finish(1);
    waitFor(21);
    EXPECT_LT(handPoints(), 0);
    Picture("look-left");
    Drag(guide.Named("turnpad"), {-240, 0});
    finish(21);

    // The view's key is the match's.
    waitFor(4);
    Picture("view");
    Press(Key::V);
    finish(4);

    // Seeking: the chair shows, the player walks up and taps it.
    next(8, "seek");
    waitFor(9);
    Picture("chair");
    const Vec3 chair = PlaceOfObject("Office_ChairBlue");
    walkTo(chair, 4);
    finish(9);
    // The view turns onto the chair, a fingertip clear of the stick, the turn pad and the edges.
    waitFor(10);
    Picture("tap");
    const Vec2 onScreen(Camera::Main()->WorldToScreen(chair + Vec3(0, 0.45f, 0)));
    const Vec2 fingertip(64);
    EXPECT_TRUE((Rect{fingertip, Vec2(Window::Size()) - fingertip}.Contains(onScreen)));
    for (const char* control : {"stick", "turnpad"}) {
        const Rect rect = RectTransform::Of(&Find(guide.Named(control)))->ScreenRect();
        EXPECT_FALSE((Rect{rect.min - fingertip, rect.max + fingertip}.Contains(onScreen))) << control;
    }
    ClickAt(onScreen);
    finish(10);
    Picture("caught-chair");
    next(12, "your-turn");

    // Hiding: a chair beside the chair, locked, and found all the same.
    finish(11);
    waitFor(13);
    EXPECT_EQ(KzNetObjectManager::MainPlayer()->GetPropString("ModelName"), "Office_ChairBlue");
    Picture("hide-by");
    walkTo(chair, 1);
    finish(13);
    waitFor(14);
    Picture("lock");
    Press(Key::L);
    finish(14);
    // Locked, with no hint of walking or turning left over, the player is told that the seeker has ten
    // seconds, and is found within them: the clock goes with the catch.
    waitFor(22);
    EXPECT_TRUE(IsShown(guide.Showing("Hold still! The seeker has ten seconds to find you")));
    for (const char* hint : {"leftdrag", "rightdrag"})
        EXPECT_FALSE(IsShown(guide.Named(hint))) << hint;
    Picture("wait");
    finish(22);
    waitFor(16);
    Picture("police");
    finish(16);
    WaitFor(guide.Named("catchhint"));
    EXPECT_TRUE(IsShown(guide.Showing("Caught!")));
    EXPECT_FALSE(IsShown(guide.Named("timer")));
    next(17, "found");
    next(18, "done");

    // The end of the tutorial is told once, and the lobby plays the guide video, once.
    WaitUntil("the lobby", [] { return PanelManager::IsOpen("HobbyPanel"); });
    EXPECT_EQ(Server().Sent(CLIENT_CUSTOMMSG_GUIDE_COMPLETE).size(), 1u);
    EXPECT_EQ(Server().PlayerNamed("newbieie").Int("GuideFlag"), 0);
    const Locator video = In("VideoGuidePanel");
    WaitFor(video);
    RunSeconds(2);
    Picture("video");
    EXPECT_FALSE(IsShown(video.Named("closebtn")));
    WaitFor(video.Named("closebtn"), 5);
    Click(video.Named("closebtn"));
    Click(video.Calling("Closeclick"));
    WaitForGone(video);
    EXPECT_EQ(Settings::GetInt("VideoGuide"), 1);
    Picture("lobby");

    // The lobby's button plays it again from the start.
    Click(In("HobbyPanel").Calling("PlayVideo"));
    WaitFor(video);
    RunSeconds(1);
    EXPECT_FALSE(IsShown(video.Named("closebtn")));
    WaitFor(video.Named("closebtn"), 5);
    // A tap on the video does nothing while it plays; on its last picture, of the lobby's play button, it
    // leads to the lobby.
    Click(video.Named("video"));
    EXPECT_TRUE(IsShown(video));
    RunSeconds(16);
    Picture("video-end");
    Click(video.Named("video"));
    WaitForGone(video);
    EXPECT_TRUE(InLobby());
}

// The content without the guide video, as an installation that lacks it.
std::filesystem::path ContentWithoutVideo(const std::filesystem::path& folder)
{
    const std::filesystem::path content = BuildFolder() / "test-content";
    std::filesystem::create_directories(folder);
    for (const auto& entry : std::filesystem::directory_iterator(content))
        if (entry.path().filename() != "guide.mp4")
            std::filesystem::create_directory_symlink(entry.path(), folder / entry.path().filename());
    return folder;
}

TEST_F(journey, tutorial_exit)
{
    m_options.device.contentFolder = ContentWithoutVideo(m_folder.Path() / "content");
    HIDESEEK_TUTORIAL("quitter");
    next(2, "welcome");

    // Skipping asks first; cancelling leaves the tutorial running.
    waitFor(3);
    Click(guide.Calling("SkipGuideClick"));
    WaitFor(guide.Named("steptra"));
    Picture("skip");
    Click(guide.Named("steptra").Showing("Cancel"));
    WaitForGone(guide.Named("steptra"));
    walkTo(PlaceOfObject("effect3"), 1);
    finish(3);
    waitFor(1);

    // The connection drops midway. Nothing runs while the tutorial's screen is gone; once the player is back,
    // the steps that were done pass again and the tutorial stands where it stood.
    const Handle<UIBase> before = PanelManager::GetPanel("NewGuidePanel");
    Server().PlayerNamed("quitterie").Drop();
    Click(In("CommonMessagePanel").Calling("SureClick"));
    WaitUntil("the tutorial's screen to go", [&] { return !before; });
    EXPECT_EQ(GuideManager::CurrentStep(), 1);
    WaitUntil("the tutorial again", [&] {
        return KzNetObjectManager::Scene() && KzNetObjectManager::Scene()->ConfigID() == GuideScene &&
               PanelManager::IsOpen("NewGuidePanel") && !PanelManager::IsOpen("LoadingPanel");
    });
    WaitUntil("the steps done before to pass", [&] { return GuideManager::CurrentStep() == 1; });
    EXPECT_TRUE(GuideManager::IsRunning());
    EXPECT_TRUE(Server().Sent(CLIENT_CUSTOMMSG_GUIDE_COMPLETE).empty());
    RunSeconds(0.5);
    // The step that was under way shows its hint again.
    EXPECT_TRUE(IsShown(guide.Showing("Drag right on the turn pad to look right")));
    Picture("back");

    // Skipping for good ends the tutorial as finishing it does.
    Click(guide.Calling("SkipGuideClick"));
    Click(guide.Calling("SureClick"));
    WaitUntil("the lobby", [] { return PanelManager::IsOpen("HobbyPanel"); });
    EXPECT_EQ(Server().Sent(CLIENT_CUSTOMMSG_GUIDE_COMPLETE).size(), 1u);
    EXPECT_FALSE(GuideManager::IsRunning());

    // Without its file the video cannot play, and can be closed at once.
    const Locator video = In("VideoGuidePanel");
    WaitFor(video.Named("closebtn"), 1);
    Picture("no-video");
    Click(video.Named("closebtn"));
    WaitFor(video.Named("hint"));
    Click(video.Named("hint").Showing("Cancel"));
    Click(video.Named("closebtn"));
    Click(video.Calling("Closeclick"));
    WaitForGone(video);
}

} // namespace
} // namespace tests
