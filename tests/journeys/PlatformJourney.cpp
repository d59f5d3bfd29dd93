/*
 * Drives the client against a test server through the console, a guest login and the advert cards,
 * and compares what the screen shows with the messages the server received. The platform fixture
 * creates the managers itself and registers two event handlers, which carry the login on from the
 * connection to a role. Start therefore has to run before a connection is made, and WaitForRole
 * after it. The advert break test uses the journey fixture instead and goes through the lobby.
 */
#include "client/config/ConfigManager.h"
#include "client/core/GameEventManager.h"
#include "client/core/InputManager.h"
#include "client/net/KzNetObjectManager.h"
#include "client/net/NetworkManager.h"
#include "client/net/wire/NetReceiver.h"
#include "client/net/wire/RoleInfo.h"
#include "client/platform/ADVManager.h"
#include "client/platform/AdvertGate.h"
#include "client/platform/PlatformManager.h"
#include "client/platform/TapTapManager.h"
#include "client/platform/User.h"
#include "client/ui/framework/PanelManager.h"
#include "client/ui/lobby/ChatPanel.h"
#include "engine/host/Settings.h"
#include "engine/ui/text/TextInput.h"
#include "tests/support/Journey.h"

#include <fstream>
#include <iterator>

namespace tests {
namespace {

// A role in its first scene, with the console and the advert cards, before there is a login screen.
class platform : public Journey {
protected:
    // Logs in with the account that User holds when the connection is made.
    void Start()
    {
        // Set before the base Start runs, because this fixture creates its managers itself in the
        // lines below.
        m_launch = false;
        Journey::Start();
        ConfigManager::CreateInstance();
        InputManager::CreateInstance();
        PanelManager::CreateInstance();
        WaitUntil("the tables are loaded", &ConfigManager::isDone);
        GameEventManager::RegisterEvent(GameEventTypes::ConnectedToServer, [] {
            NetworkManager::SendDefaultLoginRequest(User::Current().account, User::Current().password);
        });
        GameEventManager::RegisterEvent(GameEventTypes::EngineLoginSuccess, [](CustomParam& args) {
            NetReceiver& message = *args.GetObject<NetReceiver>(0);
            // A first number of 0 leads to a new role named Kim. With another value a RoleInfo is
            // read from the same receiver, so the number has to be taken out first.
            if (message.ReadInt32() == 0)
                NetworkManager::CreateRole(0, "Kim", 2);
            else
                NetworkManager::ChooseRole(RoleInfo::Read(message));
        });
    }

    void LogIn()
    {
        // Both fields must be filled before Connect, since the login handler reads them when the
        // connected event fires.
        User::Current().account = "kim";
        User::Current().password = "secret";
        NetworkManager::Connect("127.0.0.1", Server().Port());
        WaitForRole();
    }

    void WaitForRole()
    {
        // An id of 0 means that there is no main player yet.
        WaitUntil("the role is in", [] { return KzNetObjectManager::MainPlayerID() != 0; });
        RunSeconds(1);
    }
};

TEST_F(platform, console)
{
    Start();
    LogIn();
    Press(Key::Space);
    const Locator console = In("ChatPanel");
    WaitFor(console);
    Fill(console.Named("inputtext"), "@help");
    Press(Key::Enter);
    WaitForText("set PROPERTY VALUE");
    EXPECT_EQ(Server().Sent(CLIENT_CUSTOMMSG_GM).size(), 1u);
    // The leading @ does not travel: "@help" is typed and "help" arrives.
    EXPECT_EQ(Server().Sent(CLIENT_CUSTOMMSG_GM).front().GetString(1), "help");
    EXPECT_EQ(Find<TextInput>(console.Named("inputtext")).GetText(), "");
    Picture("help");

    // Sent with the button, a line is not kept; closed and opened again, the console answers once.
    Fill(console.Named("inputtext"), "set Diamonds 7");
    Click(console.Calling("OnSend"));
    WaitForText("Diamonds = 7");
    // Counted while the console is open and compared when it is open again. Equal counts show that
    // closing took away the handlers which opening adds; a leftover one would answer a command
    // twice.
    const std::size_t handlers = NetworkManager::CallbackCount();
    Click(console.Calling("OnClose"));
    WaitForGone(console);
    Press(Key::Space);
    WaitFor(console);
    EXPECT_EQ(NetworkManager::CallbackCount(), handlers);
    Fill(console.Named("inputtext"), "client");
    Press(Key::Enter);
    Fill(console.Named("inputtext"), "clock");
    Press(Key::Enter);
    RunSeconds(1);
    // Of the four lines entered so far, help, set and clock reached the server. The line "client"
    // is answered without a request.
    EXPECT_EQ(Server().Sent(CLIENT_CUSTOMMSG_GM).size(), 3u);
    EXPECT_THAT(Texts(console.Named("content")),
                testing::Not(testing::Contains(testing::HasSubstr("Diamonds"))));
    EXPECT_EQ(m_log.Count("unknown command"), 0);

    // The server's lines show their tags as they stand; other kinds of system message are not the console's.
    const standin::Player& kim = Server().PlayerNamed("Kim");
    // Kind 99 is the console's, and the texts after the empty argument each get a line of their
    // own.
    kim.Send(SERVER_CUSTOMMSG_SYSINFO, 99, "", "<b>bold</b>", "two");
    WaitForText("<b>bold</b>");
    kim.Send(SERVER_CUSTOMMSG_SYSINFO, 1, "", "a toast");
    // The toast line is expected to be absent, so it gets a second to arrive before the content is
    // read.
    RunSeconds(1);
    EXPECT_THAT(TextOf(console.Named("content")), testing::HasSubstr("\n<b>bold</b>\ntwo"));
    EXPECT_THAT(TextOf(console.Named("content")), testing::Not(testing::HasSubstr("toast")));

    for (int line = 1; line <= 25; ++line) {
        Fill(console.Named("inputtext"), fmt::format("@line{}", line));
        Press(Key::Enter);
    }
    EXPECT_EQ(ChatPanel::History().size(), 20u);
    EXPECT_EQ(ChatPanel::History().front(), "@line6");
    EXPECT_EQ(ChatPanel::HistoryIndex(), 20);
}

// The guest of an installation is known again at the next start, and its token shows nowhere.
TEST_F(platform, guest_store)
{
    std::string account;
    for (int run = 0; run < 2; ++run) {
        Start();
        // The guest login is given no address as an argument, so the settings have to name the
        // server before it starts.
        Settings::SetString("myIP", "127.0.0.1");
        Settings::SetString("myPort", std::to_string(Server().Port()));
        TapTapManager::onLogin();
        WaitForRole();
        // The first run has no earlier account to compare with; the second must come back with the
        // same one.
        EXPECT_TRUE(run == 0 || User::Current().account == account);
        account = User::Current().account;
        EXPECT_TRUE(PlatformManager::IsStoreChannel());
    }
    const std::vector<std::string> frames = Server().Frames();
    // The login is taken to be the first frame that starts with byte 1.
    const auto login =
        std::ranges::find_if(frames, [](const std::string& frame) { return frame.starts_with('\x01'); });
    ASSERT_NE(login, frames.end());
    // The length of 6 keeps the closing zero in the searched text. Without it the string would end
    // at "store" and also match a longer word that begins that way.
    EXPECT_NE(login->find(std::string("store\0", 6)), std::string::npos);
    EXPECT_THAT(account, testing::StartsWith("guest"));
    // Two logins leave one player who is not a bot, so the second run did not create another
    // guest.
    EXPECT_EQ(std::ranges::count_if(Server()->Players(), [](const auto* player) { return !player->IsBot(); }),
              1);
    const std::string token = User::Current().password;
    // The log and the files are searched after Stop, so that what was written up to then is
    // covered.
    Stop();
    EXPECT_EQ(m_log.Count(token), 0);
    for (const auto& file : std::filesystem::recursive_directory_iterator(m_folder.Path())) {
        std::ifstream stream(file.path(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(stream), {}};
        EXPECT_EQ(bytes.find(token), std::string::npos) << file.path();
    }
}

TEST_F(platform, advert_card)
{
    Start();
    LogIn();
    ADVManager::CreateInstance();
    const Locator card = In("AdvertCardPanel");
    const int diamonds = Server().PlayerNamed("Kim").Int("Diamonds");

    ADVManager::SetAdvertType(AdvertType::FreeAdmission);
    ADVManager::ShowVideo();
    WaitFor(card);
    Click(card.Calling("SkipClick"));
    WaitForGone(card);
    RunSeconds(1);
    EXPECT_EQ(Server().Sent(CLIENT_CUSTOMMSG_ADVERT_PRIZE).size(), 0u);

    ADVManager::ShowVideo();
    WaitFor(card);
    Picture("card");
    Click(card.Calling("WatchClick"));
    WaitForGone(card);
    ADVManager::ShowVideo();
    Click(card.Calling("WatchClick"));
    RunSeconds(1);
    // The sent messages add up over the whole test. The skipped card asked for no prize and the
    // two watched in a row led to one request, so the total is 1.
    EXPECT_EQ(Server().Sent(CLIENT_CUSTOMMSG_ADVERT_PRIZE).size(), 1u);
    EXPECT_GT(Server().PlayerNamed("Kim").Int("Diamonds"), diamonds);

    // An interstitial pays nothing, however it ends.
    ADVManager::ShowIAdVideo();
    WaitFor(card);
    Click(card.Calling("WatchClick"));
    RunSeconds(1);
    EXPECT_EQ(Server().Sent(CLIENT_CUSTOMMSG_ADVERT_PRIZE).size(), 1u);
}

// A player who browses the lobby's screens gets one advert break, not one for every screen; the next comes
// once the gap is over.
TEST_F(journey, advert_breaks)
{
    Start();
    ReachLobby("ann", "secret");
    const Locator lobby = In("HobbyPanel");
    struct Screen {
        const char* button;
        const char* panel;
    };
    const Screen screens[] = {{"WareHouseClick", "WareHousePanel"},
                              {"BuyShopClick", "ShopUIPanel"},
                              {"OpenCarrerPanel", "CareerPanel"},
                              {"OpenRankPanel", "RankListPanel"},
                              {"OpenSettingClick", "SettingPanel"}};
    int breaks = 0;
    const auto browse = [&](const Screen& screen) {
        WaitFor(lobby.Calling("StartBtn"));
        Click(lobby.Calling(screen.button));
        // The advert card comes between the click and the screen, so it gets two frames to open
        // before the check. Left open, it would have to be dismissed before the screen can be
        // waited for.
        RunFrames(2);
        if (PanelManager::IsOpen("AdvertCardPanel")) {
            // It promises nothing: no gift, and no thanks for what nobody has watched yet.
            EXPECT_THAT(TextOf(In("AdvertCardPanel").Named("message")),
                        Reads("A short advert break: watch it or skip it to go on"));
            EXPECT_FALSE(IsShown(In("AdvertCardPanel").Named("gift")));
            if (++breaks == 1)
                Picture("break");
            Click(In("AdvertCardPanel").Calling("SkipClick"));
            WaitForGone(In("AdvertCardPanel"));
        }
        const Locator panel = In(screen.panel);
        WaitForPanel(screen.panel);
        // Five visits of ten seconds take about 50 seconds. The single break expected below relies
        // on the gap being longer than the part of that which follows the first break.
        RunSeconds(10);
        Click(panel.Calling("CloseClick"));
        WaitForGone(panel);
    };
    for (const Screen& screen : screens)
        browse(screen);
    EXPECT_EQ(breaks, 1);
    // Waiting the whole gap from here is enough, whenever during the browsing the first break
    // came.
    RunSeconds(static_cast<double>(InterstitialGapSeconds));
    browse(screens[0]);
    EXPECT_EQ(breaks, 2);
}

} // namespace
} // namespace tests
