#pragma once

#include "client/app/Application.h"
#include "client/net/wire/RoomCamp.h"
#include "engine/host/Input.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Locator.h"
#include "tests/support/Maps.h"
#include "tests/support/TestServer.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace standin {
class Match;
class Player;
} // namespace standin

namespace tests {

using namespace client;

// The whole client and the stand-in on a manual clock, used only as a player can. See docs/journeys.md.
//
// A step that cannot be taken throws, which ends the test with the reason and a picture of the screen.
class Journey : public testing::Test {
protected:
    static constexpr double FrameTime = 1.0 / 30;
    // How many of the game's seconds a wait takes before it gives up.
    static constexpr double Patience = 20;

    Journey();
    void TearDown() override;

    // Starts the client with m_options. A second call restarts it on the same data folder.
    void Start();
    void Stop() { m_application.reset(); }
    // Stops the client and the stand-in, empties the data folder and turns the clock back: the next Start
    // is a first launch on a new server, as at the beginning of the test.
    void ForgetEverything();
    // The stand-in, which is the one entry of the client's server list. It starts at its first use.
    TestServer& Server();

    // Starts the client, logs in as a new account and makes the role, as far as the lobby.
    void EnterLobby(const std::string& account, const std::string& role);
    // Opens a panel as the lobby's button does.
    void OpenPanel(const std::string& panel);
    // Gives the role the diamonds that founding costs and founds the guild "Moles" in the guild panel, as far
    // as pressing its button; the panel stays open.
    Locator FoundGuild(const std::string& role);
    // Every panel of the game's content, by name: the tests' own are left out.
    static std::vector<std::string> GamePanels();

    void RunFrames(int count = 1);
    void RunSeconds(double seconds);
    void WaitUntil(const std::string& what, const std::function<bool()>& condition,
                   double seconds = Patience);
    void WaitFor(const Locator& widget, double seconds = Patience);
    void WaitForGone(const Locator& widget, double seconds = Patience);
    // The lobby's buttons may show an advert first, which a player skips.
    void SkipAdvertIfShown();
    // A match of these players and calm bots, started as a queue would start it once the lobby is reached, as
    // far as the match's interface. With None the players take turns at seeking first.
    standin::Match& StartMatch(const std::vector<standin::Player*>& players,
                               PlayerType firstCamp = PlayerType::None, int sceneId = Market);
    // Ends the waiting, the look around and the hiding, half a second apart, so that the hunt begins.
    void PlayToTheHunt(standin::Match& match);
    // Ends each phase of the player's match in turn until the settlement shows, and skips its advert.
    void PlayToTheSettlement(const std::string& role);
    void WaitForPanel(const std::string& panel, double seconds = Patience) { WaitFor(In(panel), seconds); }
    // Until a label anywhere contains the text, in one of its wordings (see WordingsOf).
    void WaitForText(const std::string& text, double seconds = Patience) { WaitForText(text, {}, seconds); }
    void WaitForText(const std::string& text, const std::vector<std::string>& values,
                     double seconds = Patience);
    // A label anywhere contains the text, in one of its wordings; or one of these texts.
    static bool IsTextShown(const std::string& text) { return IsAnyShown(WordingsOf(text)); }
    static bool IsAnyShown(const std::vector<std::string>& texts);

    static bool IsShown(const Locator& widget) { return !widget.FindAll().empty(); }
    // The texts on and below every match.
    static std::vector<std::string> Texts(const Locator& widget = {});
    // The same, joined by blanks; there must be a match.
    std::string TextOf(const Locator& widget);

    // The one match, or its component; for what cannot be read as text.
    Object& Find(const Locator& widget);

    template <class T>
    T& Find(const Locator& widget)
    {
        return *Find(widget).GetComponent<T>();
    }

    // A pixel at which the pointer hits the widget. Waits a moment for one, as every action does.
    Vec2 PlaceOf(const Locator& widget);
    // The pixel at those fractions of the widget's width and height, from its lower left corner.
    Vec2 PlaceOf(const Locator& widget, Vec2 fraction);

    void Click(const Locator& widget) { ClickAt(PlaceOf(widget)); }
    void ClickAt(Vec2 pixel);
    void Hold(const Locator& widget, double seconds);
    // By that many pixels, right and up, and lets go at speed.
    void Drag(const Locator& widget, Vec2 pixels, double seconds = 0.3);
    void DragAt(Vec2 from, Vec2 to, double seconds = 0.3);
    // Positive notches move on through a list.
    void Scroll(const Locator& widget, float notches);
    // Turns the wheel over the list until the pointer can reach the widget.
    void ScrollTo(const Locator& list, const Locator& widget);
    // One event of one pointer, for gestures that the above do not cover.
    void Point(PointerPhase phase, Vec2 pixel, int pointer = 0);

    // Into whatever has the keyboard.
    void Type(const std::string& text);
    void Compose(const std::string& text) { Send(InputEvents::Composition{text}); }
    // Clicks the input and replaces its text.
    void Fill(const Locator& input, const std::string& text);
    void KeyDown(Key key) { Send(InputEvents::Keyboard{key, true}); }
    void KeyUp(Key key) { Send(InputEvents::Keyboard{key, false}); }
    void Press(Key key);
    // Runs the frame that takes the event in.
    void Send(InputEvent event);

    // Through the login screen's account form.
    void LogIn(const std::string& account, std::string_view password);
    // Logs in, makes a role when the account has none (by default named after the account), and waits for the
    // lobby with the player's entity in it.
    void ReachLobby(const std::string& account, std::string_view password, std::string roleName = {});
    static bool InLobby();

    // A row of the language table under the key's own text, which reads "through the first stage": a text
    // that is looked up by its key, as it should be, does not show it.
    static void AddDecoyUnderSourceText(std::string_view key);

    // Draws the screen into build/screens/<test>-<name>.png.
    void Picture(const std::string& name);

    TestLog m_log;
    TestFolder m_folder;
    ManualClock m_clock;
    EngineOptions m_options;
    standin::ServerOptions m_serverOptions;
    // False leaves the client's managers to the test.
    bool m_launch = true;
    // True plays as someone new: a new role goes through the tutorial, and the lobby shows the guide video.
    // Set it before the first Start.
    bool m_newPlayer = false;

private:
    bool RunUntil(const std::function<bool()>& condition, double seconds);
    [[noreturn]] static void Fail(const std::string& reason);

    std::optional<TestServer> m_server;
    std::optional<Application> m_application;
};

// The suite's name in TEST_F(journey, name).
using journey = Journey;

} // namespace tests
