/*
 * Plays the client application through pointer and key input against a test server on the same
 * manual clock. Start writes the files the client looks for and builds the application; from then
 * on time passes in RunFrames, which moves the clock, settles the server and runs a client frame.
 * Waits poll a condition between frames, and gestures turn a locator into a pixel the pointer can
 * reach before they push events. A wait that runs out ends in Fail, which throws with the open
 * panels and the shown texts.
 */
#include "tests/support/Journey.h"

#include "client/app/StateControllerManager.h"
#include "client/assets/Utility.h"
#include "client/config/ConfigManager.h"
#include "client/config/LanguageTables.h"
#include "client/core/GameItemUtil.h"
#include "client/net/KzNetObjectManager.h"
#include "client/ui/framework/PanelManager.h"
#include "client/world/EntityManager.h"
#include "client/world/PlayerEntity.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Template.h"
#include "engine/base/Strings.h"
#include "engine/host/Device.h"
#include "engine/render/Graphics.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/input/PointerRouter.h"
#include "standin/match/Match.h"
#include "standin/match/MatchTopic.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace tests {
namespace {

// How long an action waits for its widget, which a list or a tween may still be bringing into view.
constexpr double Moment = 3;

// Stands where an update would leave a downloaded list.
constexpr std::string_view ServerListFile = "server_list.json";
constexpr std::string_view SettingsFile = "settings.json";
// A format string, so the doubled braces come out as single ones and the lone pair takes the
// server's port.
constexpr std::string_view ServerList =
    R"([{{"idx": "1", "sid": "1", "sname": "Local", "s_ip": "127.0.0.1", "s_port": "{}", "open_status": "1",
          "is_hot": "0", "is_new": "1", "is_weihu": "0"}}])";

// The object that a press on this one goes to.
const Object* ControlOf(const Object* object)
{
    // Starts at the object itself and ends with null when neither it nor a parent handles presses
    // or drags.
    while (object && !object->FindComponent<PressHandler>() && !object->FindComponent<DragHandler>())
        object = object->Parent();
    return object;
}

Vec2 PixelOf(const Object& widget, Vec2 fraction)
{
    // Fraction {0, 0} is the corner at area.min and {1, 1} the opposite one. In an area at (100,
    // 40) of 200 by 50, {0.5, 0.1} gives (200, 45).
    const Rect area = widget.GetComponent<RectTransform>()->ScreenRect();
    return area.min + area.Size() * fraction;
}

// The middle if it is free, else a place nearer to an edge.
std::optional<Vec2> FreePixel(const Object& widget)
{
    // The order sets the preference: the middle row is tried first, and in each row the middle,
    // then 0.1, then 0.9.
    constexpr float Fractions[] = {0.5f, 0.1f, 0.9f};
    const Rect screen{Vec2(0), Vec2(Window::Size())};
    for (const float y : Fractions) {
        for (const float x : Fractions) {
            const Vec2 pixel = PixelOf(widget, {x, y});
            // A place off the screen counts as not reachable, without a hit test.
            const Object* hit = screen.Contains(pixel) ? PointerRouter::HitTest(pixel).Get() : nullptr;
            // A hit on another object will do if both lead to the same control, as with a label
            // whose button takes the press. The null test keeps two objects without a control from
            // passing as a match.
            if (hit && (hit->IsWithin(widget) || (ControlOf(hit) && ControlOf(hit) == ControlOf(&widget))))
                return pixel;
        }
    }
    return std::nullopt;
}

// One for each control among the matches that the pointer can reach.
std::vector<Vec2> FreePixels(const Locator& widget)
{
    std::vector<const Object*> controls;
    std::vector<Vec2> pixels;
    for (const Object* match : widget.FindAll()) {
        const std::optional<Vec2> pixel = FreePixel(*match);
        // Several matches inside one control, such as the picture and the label of a button, give
        // one pixel. Matches without a control share null and so count as one too.
        if (pixel && std::ranges::count(controls, ControlOf(match)) == 0) {
            controls.push_back(ControlOf(match));
            pixels.push_back(*pixel);
        }
    }
    return pixels;
}

// JOURNEY_LOCALE ("ar", "zh_CN") and JOURNEY_WINDOW ("1440x1080") play every journey in another language or
// window; empty when they are not set.
std::string Variable(const char* name)
{
    // getenv gives null for a variable that is not set, and a string must not be built from null.
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Where the pictures go: a folder of their own for another language or window, so that none overwrites
// another.
std::filesystem::path ScreensFolder()
{
    const std::filesystem::path screens = BuildFolder().parent_path() / "screens";
    const std::string locale = Variable("JOURNEY_LOCALE");
    const std::string window = Variable("JOURNEY_WINDOW");
    if (locale.empty() && window.empty())
        return screens;
    // "ar" with "1440x1080" gives screens/ar-1440x1080; "ar" alone gives screens/ar, with no dash.
    return screens / fmt::format("{}{}{}", locale, locale.empty() || window.empty() ? "" : "-", window);
}

int FramesIn(double seconds, double frameTime)
{
    // Rounding rather than cutting off keeps a quotient just below a whole number from losing a
    // frame.
    return static_cast<int>(std::lround(seconds / frameTime));
}

} // namespace

Journey::Journey() : m_options(TestOptions(m_folder.Path()))
{
    m_options.window.mode = WindowMode::Offscreen;
    if (const std::string locale = Variable("JOURNEY_LOCALE"); !locale.empty())
        m_options.device.language = LanguageOfLocale(locale);
    if (const std::string window = Variable("JOURNEY_WINDOW"); !window.empty()) {
        const std::vector<std::string> sides = Split(window, 'x');
        // Anything but two sides leaves both empty, so "1440" and "1440x1080x2" are refused below
        // just like "0x1080" or a side that is no number.
        const std::optional<int> width = sides.size() == 2 ? ParseNumber<int>(sides[0]) : std::nullopt;
        const std::optional<int> height = sides.size() == 2 ? ParseNumber<int>(sides[1]) : std::nullopt;
        if (!width || !height || *width <= 0 || *height <= 0)
            throw std::invalid_argument("JOURNEY_WINDOW is WIDTHxHEIGHT, not " + window);
        m_options.window.size = {*width, *height};
    }
}

void Journey::TearDown()
{
    // The picture needs the running application, so it comes before Stop.
    if (m_application && HasFailure())
        Picture("failure");
    Stop();
}

TestServer& Journey::Server()
{
    // m_newPlayer and m_serverOptions count only until the first call, which builds the server.
    // Set them before Start, which already asks for the server's port. After ForgetEverything the
    // next call reads them again.
    if (!m_server)
        m_serverOptions.tutorial = m_newPlayer;
    return m_server ? *m_server : m_server.emplace(m_clock, m_serverOptions);
}

void Journey::EnterLobby(const std::string& account, const std::string& role)
{
    // Starts the application itself and needs an account without a role, since it waits for role
    // creation. ReachLobby copes with both cases but expects a running application.
    Start();
    const Locator login = In("LoginPanel");
    WaitFor(login.Named("serverName"));
    Click(login.Showing("Account"));
    Fill(login.Named("username"), account);
    Fill(login.Named("password"), "Tr0ub4dor&3");
    Click(login.Calling("StartClick"));
    const Locator create = In("CreatRolePanel");
    WaitFor(create.Calling("EnterGame"));
    Fill(create.Named("input"), role);
    Click(create.Calling("EnterGame"));
    WaitUntil("the lobby", [] {
        return StateControllerManager::IsIn(StateEnum::WORLD) && KzNetObjectManager::MainPlayer() != nullptr;
    });
}

void Journey::OpenPanel(const std::string& panel)
{
    PanelManager::OpenPanel(panel, UILAYER::NORMAL);
    WaitForPanel(panel);
}

void Journey::ForgetEverything()
{
    // The application goes first, while the server and the files it works with are still there.
    Stop();
    m_server.reset();
    // Only the contents go: m_options still names the folder itself for the next Start.
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(m_folder.Path()))
        std::filesystem::remove_all(entry.path());
    // Going back by all the time that has passed sets the clock to 0.
    m_clock.Advance(-m_clock.Seconds());
}

std::vector<std::string> Journey::GamePanels()
{
    // The tests run on the game's content with their own added; only the game's content has the game's
    // panels.
    const std::filesystem::path ui = Utility::GetAssetBundleDiskPath("ui");
    // Carries the place of ui below the content folder over to the game's content: X/ui there
    // becomes share/hideseek/X/ui in the build folder.
    const std::filesystem::path gameUi =
        BuildFolder() / "share" / "hideseek" / ui.lexically_relative(Device::Info().contentFolder);
    std::vector<std::string> panels;
    // The template of each bundle in ui/ that is named as its bundle.
    for (const std::filesystem::directory_entry& file : std::filesystem::directory_iterator(ui)) {
        if (!file.is_regular_file() || !std::filesystem::exists(gameUi / file.path().filename()))
            continue;
        const std::shared_ptr<Bundle> bundle = AssetLibrary::Get().Open(file.path());
        // Compares in lower case but returns the entry's own spelling: an entry LoginPanel matches
        // a file whose stem is loginpanel.
        for (const BundleFile::Entry& entry : bundle->Entries())
            if (entry.format == TemplateData::Format && ToLower(entry.name) == file.path().stem().string())
                panels.push_back(entry.name);
    }
    // A directory is listed in no particular order; sorting makes the result the same on each run.
    std::ranges::sort(panels);
    return panels;
}

void Journey::Start()
{
    // Files already there are kept, so a second Start after Stop finds the data of the first. The
    // list holds the server's port, which is why ForgetEverything drops the server and the files
    // together.
    if (!std::filesystem::exists(m_folder.Path() / ServerListFile))
        m_folder.Write(ServerListFile, fmt::format(ServerList, Server().Port()));
    // A player who has been here before has seen the guide video.
    if (!m_newPlayer && !std::filesystem::exists(m_folder.Path() / SettingsFile))
        m_folder.Write(SettingsFile, R"({"VideoGuide": 1})");
    m_application.emplace(m_options, m_clock, m_launch);
    m_application->GetEngine().SetDrawing(false);
    RunFrames();
}

void Journey::Fail(const std::string& reason)
{
    std::vector<std::string> panels;
    // A failure can come before there is a panel manager; the report then lists no panels.
    if (PanelManager::HasInstance())
        for (const Handle<UIBase>& panel : PanelManager::OpenPanels())
            panels.push_back(panel->UiName() + (panel->Owner().IsActiveSelf() ? "" : " (hidden)"));
    // An exception leaves all the helpers at once, where a fatal assertion would only return from
    // its own function. GoogleTest reports it as a failure, so TearDown still takes its picture.
    throw std::runtime_error(fmt::format("{}\n  open: {}\n  shown: {}", reason, fmt::join(panels, ", "),
                                         fmt::join(Texts(), " | ")));
}

void Journey::RunFrames(int count)
{
    for (int i = 0; i < count; ++i) {
        // The order matters: the server acts on the new time first, so the client's frame can
        // already see its answers.
        m_clock.Advance(FrameTime);
        Server().Settle();
        // value() throws when the application has not been started.
        m_application.value().GetEngine().RunFrame();
    }
}

void Journey::RunSeconds(double seconds)
{
    RunFrames(FramesIn(seconds, FrameTime));
}

bool Journey::RunUntil(const std::function<bool()>& condition, double seconds)
{
    // The condition is tested before the first frame and again after the last. Two frames in vain
    // mean three tests, and 0 seconds means one test and no frame. Conditions may act as well as
    // look, as those of ScrollTo and PlayToTheSettlement do, so the number of calls counts.
    for (int frames = FramesIn(seconds, FrameTime); !condition(); --frames) {
        if (frames <= 0)
            return false;
        RunFrames();
    }
    return true;
}

void Journey::WaitUntil(const std::string& what, const std::function<bool()>& condition, double seconds)
{
    if (!RunUntil(condition, seconds))
        Fail(fmt::format("waited {} s in vain until {}", seconds, what));
}

void Journey::WaitFor(const Locator& widget, double seconds)
{
    WaitUntil(
        widget.Description() + " is shown", [&] { return IsShown(widget); }, seconds);
}

void Journey::WaitForGone(const Locator& widget, double seconds)
{
    WaitUntil(
        widget.Description() + " is gone", [&] { return !IsShown(widget); }, seconds);
}

void Journey::WaitForText(const std::string& text, const std::vector<std::string>& values, double seconds)
{
    WaitUntil(
        '"' + text + "\" is shown", [&] { return IsAnyShown(WordingsOf(text, values)); }, seconds);
}

bool Journey::IsAnyShown(const std::vector<std::string>& wordings)
{
    const auto contains = [&](const std::string& shown) {
        // Part of a text is enough: the wording "Start" is met by "Start game".
        return std::ranges::any_of(
            wordings, [&](const std::string& wording) { return shown.find(wording) != shown.npos; });
    };
    return std::ranges::any_of(Texts(), contains);
}

std::vector<std::string> Journey::Texts(const Locator& widget)
{
    std::vector<std::string> texts;
    for (const Object* match : widget.FindAll())
        std::ranges::move(TextsOf(*match), std::back_inserter(texts));
    return texts;
}

std::string Journey::TextOf(const Locator& widget)
{
    WaitFor(widget, Moment);
    return fmt::format("{}", fmt::join(Texts(widget), " "));
}

Object& Journey::Find(const Locator& widget)
{
    WaitFor(widget, Moment);
    const std::vector<Object*> matches = widget.FindAll();
    // Fail throws, so the line after this is reached with a single match. A test that means one of
    // several has to narrow its locator.
    if (matches.size() > 1)
        Fail(fmt::format("{} is both {} and {}", widget.Description(), matches[0]->Path(),
                         matches[1]->Path()));
    return *matches.front();
}

Vec2 Journey::PlaceOf(const Locator& widget)
{
    WaitFor(widget, Moment);
    // Being shown is not enough: the widget may still be covered or off the screen, so this gives
    // it time to come free.
    if (!RunUntil([&] { return !FreePixels(widget).empty(); }, Moment)) {
        // The widget may have vanished during the wait. Checking again with no time to spare
        // reports that instead, and makes sure there is a match to take below.
        WaitFor(widget, 0);
        const Handle<Object> top = PointerRouter::HitTest(PixelOf(*widget.FindAll().front(), Vec2(0.5f)));
        Fail(fmt::format("{} cannot be reached: the pointer hits {}", widget.Description(),
                         top ? top->Path() : "nothing"));
    }
    // No frame has run since the condition held, so there is at least one pixel.
    const std::vector<Vec2> pixels = FreePixels(widget);
    // More than one match is fine while they share a control; with several controls the press
    // would be a guess.
    if (pixels.size() > 1)
        Fail(fmt::format("{} is any of {} controls", widget.Description(), pixels.size()));
    return pixels.front();
}

Vec2 Journey::PlaceOf(const Locator& widget, Vec2 fraction)
{
    // Unlike the other overload, this wants exactly one match and does not check that the pointer
    // can reach the place.
    return PixelOf(Find(widget), fraction);
}

void Journey::Send(InputEvent event)
{
    Input::Get().Push(std::move(event));
    // Running on after each event gives it a frame of its own, so the Down and the Up of a click
    // never reach the client together.
    RunFrames();
}

void Journey::Point(PointerPhase phase, Vec2 pixel, int pointer)
{
    Send(InputEvents::Pointer{pointer, phase, pixel});
}

void Journey::ClickAt(Vec2 pixel)
{
    Point(PointerPhase::Down, pixel);
    Point(PointerPhase::Up, pixel);
}

void Journey::Hold(const Locator& widget, double seconds)
{
    // Found once, before the press, so the release lands on the same pixel even if the widget
    // moves or disappears while held.
    const Vec2 pixel = PlaceOf(widget);
    Point(PointerPhase::Down, pixel);
    RunSeconds(seconds);
    Point(PointerPhase::Up, pixel);
}

void Journey::Drag(const Locator& widget, Vec2 pixels, double seconds)
{
    const Vec2 from = PlaceOf(widget);
    DragAt(from, from + pixels, seconds);
}

void Journey::DragAt(Vec2 from, Vec2 to, double seconds)
{
    // At least two steps, so even a drag of 0 seconds passes a halfway point before the end.
    const int steps = std::max(FramesIn(seconds, FrameTime), 2);
    Point(PointerPhase::Down, from);
    // Counting from 1 up to steps makes the last move land on the end itself: from 100 to 400 in
    // three steps goes 200, 300, 400.
    for (int step = 1; step <= steps; ++step)
        Point(PointerPhase::Move, Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
    Point(PointerPhase::Up, to);
}

void Journey::Scroll(const Locator& widget, float notches)
{
    // The sign is turned, so positive notches scroll the way ScrollTo does.
    Send(InputEvents::Wheel{PlaceOf(widget), {0, -notches}});
}

void Journey::ScrollTo(const Locator& list, const Locator& widget)
{
    // Taken once: the pointer stays at this place over the list while the contents move under it.
    const Vec2 pixel = PlaceOf(list);
    const auto reached = [&] {
        if (!FreePixels(widget).empty())
            return true;
        // Each failed check queues one notch for the next frame of the wait. Send would run frames
        // of its own here, which the time limit would not count.
        Input::Get().Push(InputEvents::Wheel{pixel, {0, -1}});
        return false;
    };
    WaitUntil(widget.Description() + " has scrolled into reach", reached);
}

void Journey::Type(const std::string& text)
{
    Send(InputEvents::Text{text});
}

void Journey::Fill(const Locator& input, const std::string& text)
{
    Click(input);
    // Selecting everything and deleting it replaces what the field held. The Backspace also makes
    // an empty text leave the field empty.
    KeyDown(Key::LeftControl);
    Press(Key::A);
    KeyUp(Key::LeftControl);
    Press(Key::Backspace);
    Type(text);
}

void Journey::Press(Key key)
{
    KeyDown(key);
    KeyUp(key);
}

void Journey::Picture(const std::string& name)
{
    const std::filesystem::path folder = ScreensFolder();
    std::filesystem::create_directories(folder);
    // current_test_info is null outside a test, so pictures can be taken only while one runs,
    // TearDown included.
    const std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
    Graphics::Get().Capture().SavePng(folder / fmt::format("{}-{}.png", test, name));
}

void Journey::LogIn(const std::string& account, std::string_view password)
{
    const Locator login = In("LoginPanel");
    WaitFor(login.Named("serverName"));
    // The account form may be open already; the click that brings it up is then left out.
    if (!IsShown(login.Named("logintTra")))
        Click(login.Showing("Account"));
    Fill(login.Named("username"), account);
    Fill(login.Named("password"), std::string(password));
    Click(login.Calling("StartClick").Named("startBtn"));
}

bool Journey::InLobby()
{
    // Both are needed: the state can be reached while the player's object has yet to arrive.
    return StateControllerManager::IsIn(StateEnum::WORLD) && KzNetObjectManager::MainPlayer() != nullptr;
}

void Journey::ReachLobby(const std::string& account, std::string_view password, std::string roleName)
{
    LogIn(account, password);
    const Locator create = In("CreatRolePanel");
    // An account with a role goes straight to the lobby, a new one to role creation, so either
    // ends the wait.
    WaitUntil("the lobby or role creation",
              [&] { return InLobby() || IsShown(create.Calling("EnterGame")); });
    if (!InLobby()) {
        // With no role name given, the account "ann" plays as "annie".
        Fill(create.Named("input"), roleName.empty() ? account + "ie" : roleName);
        Click(create.Calling("EnterGame"));
    }
    // InLobby asks only for the player's net object; the entity in the world is a separate one
    // that callers may want to use at once.
    WaitUntil("the lobby", [] { return InLobby() && EntityManager::MainPlayer(); });
}

Locator Journey::FoundGuild(const std::string& role)
{
    Server().PlayerNamed(role).Set("Diamonds", 200);
    OpenPanel("BattlePanel");
    const Locator panel = In("BattlePanel");
    Click(panel.Calling("OpenCreatTraClick"));
    Fill(panel.Named("battlename"), "Moles");
    Fill(panel.Named("battledeclar"), "We dig");
    // Returns without waiting for the outcome; the caller looks for it in the panel returned.
    Click(panel.Calling("CreatBattleClick"));
    return panel;
}

standin::Match& Journey::StartMatch(const std::vector<standin::Player*>& players, PlayerType firstCamp,
                                    int sceneId)
{
    // Starts the match on the server directly, with no clicks in the client, and then waits until
    // the client shows it.
    standin::Match& match = Server()->GetTopic<standin::MatchTopic>().Start(
        {.players = players, .sceneId = sceneId, .firstCamp = firstCamp, .calmBots = true});
    WaitForPanel("NewCombatPanel");
    return match;
}

void Journey::PlayToTheHunt(standin::Match& match)
{
    // Counts phases instead of looking at them, so it expects a match fresh from StartMatch. The
    // half second after each lets the client follow.
    for (int phase = 0; phase < 3; ++phase) {
        match.EndPhase();
        RunSeconds(0.5);
    }
}

void Journey::PlayToTheSettlement(const std::string& role)
{
    standin::MatchTopic& matches = Server()->GetTopic<standin::MatchTopic>();
    const standin::Player& player = Server().PlayerNamed(role);
    WaitUntil(
        "the prize",
        [&] {
            // Looked up anew at each check, since there may be no match for the player. Each check
            // that finds one before the prize ends one phase; after that it only waits for the
            // panel.
            standin::Match* match = matches.MatchOf(player);
            if (match && match->Phase() < clone_state_prize)
                match->EndPhase();
            return PanelManager::IsOpen("SettlePanel");
        },
        30);
    SkipAdvertIfShown();
}

void Journey::AddDecoyUnderSourceText(std::string_view key)
{
    // Adds a row as if it had been read from the table. Its LangUage field holds the text that the
    // key yields, not the key itself.
    ConfigManager::Get<LanguageChangeCfgLoader>()->OnReadRow(
        {.LangUage = GameItemUtil::GetLanguage(key), .English = "through the first stage"});
}

void Journey::SkipAdvertIfShown()
{
    // Gives the card a chance to open first; when none is shown after that, there is nothing to
    // skip.
    RunFrames(2);
    const Locator card = In("AdvertCardPanel");
    if (!IsShown(card.Calling("SkipClick")))
        return;
    Click(card.Calling("SkipClick"));
    WaitForGone(card);
}

} // namespace tests
