#include "client/app/StateControllerManager.h"
#include "client/net/GameSocket.h"
#include "client/net/KzNetObjectManager.h"
#include "client/net/NetworkManager.h"
#include "client/net/wire/Opcodes.h"
#include "client/platform/AntiAddictionManager.h"
#include "client/platform/PlatformManager.h"
#include "client/platform/TapTapManager.h"
#include "client/platform/User.h"
#include "client/ui/framework/PanelManager.h"
#include "client/world/EntityManager.h"
#include "client/world/camera/CameraCompoment.h"
#include "engine/host/Settings.h"
#include "engine/scene/Scene.h"
#include "engine/ui/text/Text.h"
#include "standin/Player.h"
#include "standin/Server.h"
#include "standin/Stage.h"
#include "tests/support/Journey.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

namespace tests {
namespace {

constexpr std::string_view Password = "Tr0ub4dor&3";
constexpr int Lobby = 1;

// Every file that the client keeps in its data folder, joined.
std::string Stored(const std::filesystem::path& folder)
{
    std::string all;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) {
            std::ifstream file(entry.path(), std::ios::binary);
            all.append(std::istreambuf_iterator<char>(file), {});
        }
    return all;
}

// Takes connections on the port and never says a word.
class SilentPort {
public:
    explicit SilentPort(int port) : m_socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
        const int reuse = 1;
        setsockopt(m_socket, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (bind(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            listen(m_socket, 4) != 0)
            throw std::runtime_error("the silent port cannot listen");
    }
    SilentPort(const SilentPort&) = delete;
    ~SilentPort() { close(m_socket); }

private:
    int m_socket;
};

} // namespace

// From launch, through the loading screen, to the login screen over the login scene.
TEST_F(journey, launch)
{
    Start();
    const Locator login = In("LoginPanel");
    WaitFor(login.Named("serverName"));
    EXPECT_EQ(TextOf(login.Named("serverName")), "Local");
    EXPECT_FALSE(IsShown(In("LoadingPanel")));
    EXPECT_FALSE(IsShown(login.Named("logintTra")));
    Picture("login");

    // The terms and the privacy policy open from their links.
    for (const char* link : {"ShowUserAccept", "ShowPrivacyPolicy"}) {
        Click(login.Calling(link));
        WaitFor(login.Named("hinttext"));
        EXPECT_THAT(TextOf(login.Named("hinttext")), testing::HasSubstr("placeholder"));
        Click(login.Named("bigtra").Calling("HideBigTra").Nth(1));
        WaitForGone(login.Named("bigtra"));
    }

    // The launcher's managers come up in the order in which they register with the bus and the server.
    const std::vector<std::string> order = {"_InputManager",
                                            "_NetworkManager",
                                            "_KzNetObjectManager",
                                            "_SceneManager",
                                            "_EntityDefaultPropManager",
                                            "_EntityManager",
                                            "_PlatformManager",
                                            "_StateControllerManager",
                                            "_IconManager",
                                            "_RenderTextureManager",
                                            "_AudioManager",
                                            "_ChatModuleManager",
                                            "_EffectManager",
                                            "_UIEffectManager",
                                            "_PathFindingManager",
                                            "_ServerTimeManager",
                                            "_DisconnectedManager",
                                            "_GameParamManager",
                                            "_GuideManager",
                                            "_BackstageManager",
                                            "_TapTapManager",
                                            "_AntiAddictionManager",
                                            "_ADVManager"};
    std::vector<std::string> made;
    for (const Object* root : Scene::Get().Roots())
        if (std::ranges::find(order, root->Name()) != order.end())
            made.push_back(root->Name());
    EXPECT_EQ(made, order);

    Click(login.Showing("Account"));
    WaitFor(login.Named("logintTra/window"));
    Picture("account");
}

TEST_F(journey, first_login)
{
    const Locator login = In("LoginPanel");
    const auto logIn = [&](std::string_view password) {
        if (!IsShown(login.Named("logintTra")))
            Click(login.Showing("Account"));
        Fill(login.Named("username"), "ann");
        Fill(login.Named("password"), std::string(password));
        Click(login.Calling("StartClick").Showing("Log in"));
    };

    // The first attempt makes the account; the player leaves before choosing a role.
    Start();
    WaitFor(login.Named("serverName"));
    logIn(Password);
    WaitForPanel("CreatRolePanel");
    Stop();

    Start();
    WaitFor(login.Named("serverName"));
    Click(login.Calling("ChangeClick"));
    Picture("servers");
    Click(login.Calling("ServerItemClick").Showing("Local"));
    WaitForGone(login.Named("serverlist/window"));

    logIn("wrong");
    WaitForText("Wrong account or password");
    Picture("wrong");
    EXPECT_FALSE(IsShown(In("CreatRolePanel")));

    logIn(Password);
    const Locator create = In("CreatRolePanel");
    WaitFor(create.Calling("EnterGame"));
    EXPECT_FALSE(IsShown(login));
    // The models turn in their cards in place of their pictures.
    WaitFor(create.Named("preview1"));
    WaitFor(create.Named("preview2"));
    EXPECT_FALSE(IsShown(create.Named("still")));
    RunSeconds(0.5);
    Picture("role");
    Click(create.Calling("RoleClick").Showing("Officer Moss"));
    Fill(create.Named("input"), "Annie");
    Click(create.Calling("EnterGame").Showing("Enter the game"));

    WaitUntil("the lobby", [] { return StateControllerManager::IsIn(StateEnum::WORLD); });
    WaitUntil("the player", [] { return KzNetObjectManager::MainPlayer() != nullptr; });
    EXPECT_EQ(KzNetObjectManager::MainPlayer()->GetPropString("Name"), "Annie");
    EXPECT_EQ(KzNetObjectManager::MainPlayer()->GetPropInt("RoleKey"), 1);
    Picture("lobby");

    // The next run finds the same role.
    Start();
    LogIn("ann", Password);
    WaitUntil("the lobby", InLobby);
    EXPECT_EQ(KzNetObjectManager::MainPlayer()->GetPropString("Name"), "Annie");
    EXPECT_FALSE(IsShown(In("CreatRolePanel")));

    Stop();
    const std::string stored = Stored(m_folder.Path());
    EXPECT_EQ(stored.find(Password), std::string::npos);
    EXPECT_EQ(m_log.Count(Password), 0);
    EXPECT_NE(stored.find("ann"), std::string::npos);
}

// A second login while the first runs drops the first connection and reloads the login scene; it still ends
// in one role panel, and for a role in one lobby.
TEST_F(journey, second_login)
{
    const Locator start = In("LoginPanel").Calling("StartClick").Named("startBtn");
    const auto countOpen = [](std::string_view name) {
        return std::ranges::count_if(PanelManager::OpenPanels(), [&](const Handle<UIBase>& panel) {
            return panel && panel->UiName() == name;
        });
    };
    for (int run = 0; run < 2; ++run) {
        Start();
        const Locator login = In("LoginPanel");
        WaitFor(login.Named("serverName"));
        if (!IsShown(login.Named("logintTra")))
            Click(login.Showing("Account"));
        // The second time the form holds the account of the first.
        if (run == 1) {
            EXPECT_EQ(TextOf(login.Named("username")), "zed");
        }
        Fill(login.Named("username"), "zed");
        Fill(login.Named("password"), std::string(Password));
        // Two clicks in four frames: the first login cannot have been answered before the second starts.
        const Vec2 pixel = PlaceOf(start);
        ClickAt(pixel);
        ClickAt(pixel);
        if (run == 0) {
            WaitFor(In("CreatRolePanel").Calling("EnterGame"));
            RunSeconds(3);
            EXPECT_EQ(countOpen("CreatRolePanel"), 1);
            EXPECT_FALSE(IsShown(In("LoginPanel")));
            Fill(In("CreatRolePanel").Named("input"), "Zed");
            Click(In("CreatRolePanel").Calling("EnterGame"));
        }
        WaitUntil("the lobby", InLobby);
        RunSeconds(3);
        EXPECT_TRUE(InLobby());
        EXPECT_EQ(countOpen("HobbyPanel"), 1);
        EXPECT_EQ(countOpen("CreatRolePanel"), 0);
        EXPECT_FALSE(IsShown(In("LoginPanel")));
    }
    // The network's own thread may let the first login finish first, but not every time.
    EXPECT_GT(m_log.Count("connect to 127.0.0.1"), 2);
}

TEST_F(journey, reconnect)
{
    Start();
    ReachLobby("ann", Password);
    const std::int64_t role = KzNetObjectManager::MainPlayer()->GetPropLong("RGuid");
    const int chosen = Server().CountSent(Opcodes::CtosChooseRole);

    // Confirm: the same role, chosen again without a word from the player.
    Server().PlayerNamed("annie").Drop();
    const Locator box = In("CommonMessagePanel");
    WaitFor(box.Named("message"));
    EXPECT_THAT(TextOf(box.Named("message")), Reads("The connection was lost. Connect again?"));
    Picture("dialog");
    Click(box.Calling("SureClick"));
    WaitUntil("the lobby again",
              [&] { return InLobby() && Server().CountSent(Opcodes::CtosChooseRole) > chosen; });
    EXPECT_EQ(KzNetObjectManager::MainPlayer()->GetPropLong("RGuid"), role);
    EXPECT_FALSE(IsShown(box));
    EXPECT_FALSE(IsShown(In("ConnectionwWaitPanel")));

    // Lost under the loading screen: the question waits for the scene.
    Server()->NewStage(101)->Add(Server().PlayerNamed("annie"));
    WaitUntil("the loading screen", [] { return IsShown(In("LoadingPanel")); });
    Server().PlayerNamed("annie").Drop();
    RunFrames(2);
    EXPECT_FALSE(IsShown(box));
    WaitFor(box.Named("message"));
    EXPECT_FALSE(IsShown(In("LoadingPanel")));
    Click(box.Calling("SureClick"));
    WaitUntil("the lobby again", [&] {
        return InLobby() && KzNetObjectManager::Scene()->ConfigID() == Lobby &&
               !IsShown(In("LoadingPanel")) && !IsShown(In("ConnectionwWaitPanel"));
    });

    // Cancel: back to the login screen.
    Server().PlayerNamed("annie").Drop();
    WaitFor(box.Named("message"));
    Click(box.Calling("CancleClick").Showing("Cancel"));
    WaitFor(In("LoginPanel").Named("serverName"));
    EXPECT_TRUE(StateControllerManager::IsIn(StateEnum::LOGIN));

    // The dialog left open: after a minute, the login screen.
    ReachLobby("ann", Password);
    Server().PlayerNamed("annie").Drop();
    WaitFor(box.Named("message"));
    RunSeconds(55);
    EXPECT_TRUE(IsShown(box.Named("message")));
    WaitFor(In("LoginPanel").Named("serverName"), 10);
    EXPECT_FALSE(IsShown(box));

    // Connected again, but the login goes unanswered: five seconds later, the login screen.
    ReachLobby("ann", Password);
    Server().PlayerNamed("annie").Drop();
    WaitFor(box.Named("message"));
    Server().Stop();
    {
        const SilentPort silent(Server().Port());
        Click(box.Calling("SureClick"));
        WaitFor(In("ConnectionwWaitPanel"));
        // The limit counts from the connection, which nobody here waits for but the test.
        tests::WaitUntil([] {
            const GameSocket* socket = NetworkManager::Socket();
            return socket && socket->State() == GameSocketStates::Connected;
        });
        RunFrames(1);
        RunSeconds(4);
        EXPECT_TRUE(StateControllerManager::IsIn(StateEnum::WORLD));
        WaitFor(In("LoginPanel").Named("serverName"), 3);
        EXPECT_TRUE(StateControllerManager::IsIn(StateEnum::LOGIN));
    }
    // The silent end's closing reloads the login scene.
    Server().Start();
    RunSeconds(2);
    ReachLobby("ann", Password);
}

} // namespace tests

namespace tests {

TEST_F(journey, settings)
{
    Start();
    ReachLobby("sam", Password);
    const Locator lobby = In("HobbyPanel");
    WaitFor(lobby.Calling("StartBtn"));
    WaitFor(In("PlayerInfoPanel").Named("name"));
    EXPECT_EQ(TextOf(In("PlayerInfoPanel").Named("name")), "samie");

    // What another player types shows as typed, markup and all.
    Server().Join("bob").Send(CLIENT_CUSTOMMSG_CHAT, 7, 0, std::string("hi <b>all</b>"));
    WaitUntil("bob's line", [&] { return TextOf(lobby.Named("inputText")) == "bob:hi <b>all</b>"; });

    // The server's banner and toast, in the player's language.
    Server().PlayerNamed("samie").Send(SERVER_CUSTOMMSG_SYSINFO, 1, std::string("system_91000091"));
    Server().PlayerNamed("samie").Send(SERVER_CUSTOMMSG_SYSINFO, 2, std::string("error_51002"));
    WaitForText("That name is taken");
    WaitForText("The connection was lost. Connect again?");
    Picture("lobby");

    // A player who bought no advert-free time sees an interstitial first; skipping it pays nothing.
    Click(lobby.Calling("OpenSettingClick"));
    const Locator card = In("AdvertCardPanel");
    WaitFor(card);
    Click(card.Calling("SkipClick"));
    WaitForGone(card);
    const Locator settings = In("SettingPanel");
    WaitFor(settings.Named("bgm"));
    Click(settings.Showing("Medium"));
    EXPECT_EQ(Settings::GetInt("GameQuality"), 1);
    Drag(settings.Named("bgm"), Vec2(-200, 0));
    EXPECT_LT(Settings::GetFloat("BGMVolume", 0.8F), 0.8F);
    Click(settings.Named("languagetext"));
    Click(settings.Calling("SelectLangUageClick").Showing("日本語"));
    EXPECT_EQ(Settings::GetInt("LangUage"), 2);
    EXPECT_EQ(TextOf(settings.Named("languagetext")), "日本語");
    EXPECT_EQ(TextOf(settings.Named("langselect")), "日本語");
    Picture("settings");
    // The two language controls agree: one of the longer list shows in the drop-down by its name, and the
    // drop-down's choice shows on the list's button. The lobby's line follows at once.
    Click(settings.Named("languagetext"));
    Click(settings.Calling("SelectLangUageClick").Showing("ไทย"));
    EXPECT_EQ(TextOf(settings.Named("langselect")), "ไทย");
    EXPECT_EQ(TextOf(lobby.Named("inputText")), "bob:hi <b>all</b>");
    Picture("settings-thai");
    Click(settings.Named("langselect"));
    Click(settings.Showing("日本語"));
    EXPECT_EQ(Settings::GetInt("LangUage"), 2);
    EXPECT_EQ(TextOf(settings.Named("languagetext")), "日本語");
    // The way back to the lobby, taken in the lobby, says so.
    Click(settings.Calling("ExitClick"));
    WaitForText("You are in the lobby already");
    Click(settings.Calling("CloseClick"));

    Click(In("PlayerInfoPanel").Calling("CheckClick"));
    const Locator profile = In("PlayerDataInfoPanel");
    Click(profile.Calling("OpenChangeName"));
    Fill(profile.Named("changeinput"), "Samuel");
    Click(profile.Named("changename").Calling("ChangeName").Showing("OK"));
    WaitUntil("the new name", [&] { return TextOf(profile.Named("info").Named("name")) == "Samuel"; });
    EXPECT_EQ(TextOf(In("PlayerInfoPanel").Named("name")), "Samuel");
    EXPECT_FALSE(IsShown(profile.Named("changename")));

    Click(profile.Calling("OpenChangeIcon"));
    WaitFor(profile.Calling("ChangeIcon").Nth(2));
    Click(profile.Calling("ChangeIcon").Nth(2));
    WaitUntil("the new head",
              [] { return KzNetObjectManager::MainPlayer()->GetPropString("Hat") == "emoji_07"; });
    Picture("profile");
    Click(profile.Calling("CloseClick"));
    WaitForGone(profile);

    // The console answers, and what it sets shows in the lobby at once.
    Press(Key::Space);
    const Locator console = In("ChatPanel");
    WaitFor(console);
    Fill(console.Named("inputtext"), "help");
    Press(Key::Enter);
    WaitForText("set PROPERTY VALUE");
    // The server's markup is drawn, not shown as text.
    EXPECT_THAT(Find<engine::Text>(console.Named("viewport/content/content")).GetText(),
                testing::HasSubstr("<color=#FFD54F>set PROPERTY VALUE</color>"));
    // Return sends also when the line has lost the focus.
    Fill(console.Named("inputtext"), "set Diamonds 777");
    Click(console.Named("viewport/content/content"));
    Press(Key::Enter);
    WaitForText("Diamonds = 777");
    Picture("console");
    Click(console.Calling("OnClose"));
    WaitForGone(console);
    EXPECT_THAT(Texts(lobby), testing::Contains("777"));
}

} // namespace tests

namespace tests {

// The guest of this installation logs in through the store, watches a video for diamonds, and switches away.
TEST_F(journey, store_login)
{
    Start();
    const Locator login = In("LoginPanel");
    WaitFor(login.Named("serverName"));
    EXPECT_FALSE(AntiAddictionManager::CheckWorldState());
    Click(login.Calling("ShowLoginTra"));
    const Locator create = In("CreatRolePanel");
    WaitFor(create.Calling("EnterGame"));
    EXPECT_TRUE(PlatformManager::IsStoreChannel());
    const std::string guest = User::Current().account;
    EXPECT_THAT(guest, testing::StartsWith("guest"));
    Fill(create.Named("input"), "Wanderer");
    Click(create.Calling("EnterGame"));
    WaitUntil("the lobby", InLobby);
    // The minors' kit asks the state machine whether the player is in the world.
    EXPECT_TRUE(AntiAddictionManager::CheckWorldState());

    // A watched video pays once, with the server's diamonds; the offer counts down.
    const Locator lobby = In("HobbyPanel");
    const Locator card = In("AdvertCardPanel");
    WaitFor(lobby.Calling("OpenRewardScreen"));
    const int diamonds = KzNetObjectManager::MainPlayer()->GetPropInt("Diamonds");
    const int offers = KzNetObjectManager::MainPlayer()->GetPropInt("LookAVCount");
    ASSERT_GT(offers, 0);
    Click(lobby.Calling("OpenRewardScreen"));
    WaitForText("Free diamonds");
    // The offer's dim covers the profile bar too, which the pointer does not reach.
    EXPECT_ANY_THROW(PlaceOf(In("PlayerInfoPanel").Calling("CheckClick")));
    Picture("offer");
    Click(lobby.Calling("OpenVideo"));
    WaitFor(card);
    Picture("video");
    Click(card.Calling("WatchClick"));
    WaitForGone(card);
    RunSeconds(1);
    EXPECT_EQ(Server().Sent(CLIENT_CUSTOMMSG_ADVERT_PRIZE).size(), 1u);
    EXPECT_GT(KzNetObjectManager::MainPlayer()->GetPropInt("Diamonds"), diamonds);
    EXPECT_EQ(KzNetObjectManager::MainPlayer()->GetPropInt("LookAVCount"), offers - 1);

    // Switching the account logs out of the store and leaves the connection.
    Click(lobby.Calling("OpenSettingClick"));
    WaitFor(card);
    Click(card.Calling("SkipClick"));
    // It asks first.
    Click(In("SettingPanel").Showing("Switch account"));
    Click(In("SettingPanel").Named("switchask").Calling("SwitchaccountClick"));
    WaitFor(login.Named("serverName"));
    EXPECT_TRUE(StateControllerManager::IsIn(StateEnum::LOGIN));
    EXPECT_FALSE(TapTapManager::AccessToken().has_value());
    EXPECT_EQ(User::Current().account, "");
    EXPECT_EQ(User::Current().password, "");
    EXPECT_EQ(Server().Sent(CLIENT_CUSTOMMSG_ADVERT_PRIZE).size(), 1u);

    // The same guest comes back to the same role.
    Click(login.Calling("ShowLoginTra"));
    WaitUntil("the lobby again", InLobby);
    EXPECT_EQ(User::Current().account, guest);
    EXPECT_EQ(KzNetObjectManager::MainPlayer()->GetPropString("Name"), "Wanderer");
    const std::string token = User::Current().password;
    ASSERT_FALSE(token.empty());

    // A lost connection given up on the store's channel forgets the store's login too.
    Server().PlayerNamed("Wanderer").Drop();
    const Locator box = In("CommonMessagePanel");
    WaitFor(box.Named("message"));
    Click(box.Calling("CancleClick").Showing("Cancel"));
    WaitFor(login.Named("serverName"));
    EXPECT_FALSE(TapTapManager::AccessToken().has_value());
    EXPECT_EQ(User::Current().account, "");
    EXPECT_EQ(User::Current().password, "");

    // The account form then logs in on no channel.
    Server().ForgetSent();
    ReachLobby("kit", Password);
    EXPECT_FALSE(PlatformManager::IsStoreChannel());
    const std::vector<std::string> frames = Server().Frames();
    const auto request =
        std::ranges::find_if(frames, [](const std::string& frame) { return frame.starts_with('\x01'); });
    ASSERT_NE(request, frames.end());
    EXPECT_EQ(request->find("store"), std::string::npos);

    Stop();
    EXPECT_EQ(m_log.Count(token), 0);
    EXPECT_EQ(Stored(m_folder.Path()).find(token), std::string::npos);
}

} // namespace tests

namespace tests {

// In a match the settings also move the camera; the slider's place is kept for the next match.
TEST_F(journey, match_settings)
{
    Start();
    ReachLobby("cam", Password);
    Server()->NewStage(101)->Add(Server().PlayerNamed("camie"));
    WaitUntil("the match", [] {
        return KzNetObjectManager::IsCombatScene() && EntityManager::MainPlayer() &&
               !IsShown(In("LoadingPanel"));
    });
    // What the match's interface does for a hider.
    EntityManager::MainPlayer()->EnableCompoment<CameraCompoment>();
    PanelManager::OpenPanel("SettingPanel", UILAYER::NORMAL, 1);
    const Locator settings = In("SettingPanel");
    WaitFor(settings.Named("camera"));
    EXPECT_FALSE(IsShown(settings.Calling("ExitClick")));
    Drag(settings.Named("camera"), Vec2(200, 0));
    EXPECT_GT(Settings::GetFloat("CameraDis", 0.5F), 0.5F);

    // Quitting and switching the account ask first; a no keeps the match and the account.
    for (const char* button : {"Quit", "Switch account"}) {
        Click(settings.Showing(button));
        WaitFor(settings.Showing("Cancel"));
        Picture(button == std::string_view("Quit") ? "quit" : "switch");
        Click(settings.Showing("Cancel"));
        RunFrames(2);
        EXPECT_TRUE(KzNetObjectManager::IsCombatScene());
        EXPECT_FALSE(User::Current().account.empty());
    }
}

} // namespace tests
