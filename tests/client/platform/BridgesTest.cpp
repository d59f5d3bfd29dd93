/*
 * Drives store login, the age check, adverts, the Base64 encoder and the chat commands, and
 * compares call lists, log lines and state with what is expected. The login tests hand the manager
 * a scripted store that writes its calls into a vector owned by the fixture. The minors and advert
 * tests cast the installed service back to its local kind, then steer it and read it. The managers
 * are reached through static functions, so the fixtures configure them in their constructors, and
 * several cases within a test depend on the state the previous one left.
 */
#include "client/config/ConfigManager.h"
#include "client/config/GameInfoManager.h"
#include "client/config/ServerListCfg.h"
#include "client/net/NetworkManager.h"
#include "client/platform/ADVManager.h"
#include "client/platform/AntiAddictionManager.h"
#include "client/platform/Base64Encoder.h"
#include "client/platform/GameQueries.h"
#include "client/platform/LocalAdvertService.h"
#include "client/platform/LocalMinorsKit.h"
#include "client/platform/PlatformManager.h"
#include "client/platform/TapTapManager.h"
#include "client/platform/User.h"
#include "client/ui/lobby/ChatPanel.h"
#include "engine/host/Settings.h"
#include "tests/support/ClientTest.h"
#include "tests/support/Tables.h"

namespace tests {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// A store whose every answer the test chooses. It notes what it was asked.
class ScriptedStore final : public StoreService {
public:
    // The defaults describe a store that holds no token yet but lets the player in, so a case
    // names just what differs: {} runs token, login, profile.
    struct Script {
        bool hasToken = false;
        // 0 logs in; else the error's code.
        int loginError = 0;
        bool profileFails = false;
        // Becomes User.account once the profile has arrived. An empty id stops the login before it
        // connects.
        std::string openId = "store-ann";
    };

    // The calls are held by reference: the store is given away to the manager, and the test still
    // reads them from its own vector. That vector must be alive whenever the store is called.
    ScriptedStore(Script script, std::vector<std::string>& calls)
        : m_script(std::move(script)), m_calls(calls)
    {}

    // Both ways of getting a token answer with this same value, so one expected password fits the
    // cases with and without a stored token.
    static Json Token() { return Json::Members{{"access_token", "tok-9f3e"}, {"mac_key", "k-22"}}; }

private:
    void Init(std::string_view clientId) override { m_calls.push_back(fmt::format("init {}", clientId)); }

    std::shared_ptr<StoreReply> GetAccessToken() override
    {
        m_calls.emplace_back("token");
        // Having no token is answered with an error, not with an empty value. The login takes it
        // as a reason to go on to ShowLogin, not as a failure.
        return m_script.hasToken ? Value(Token()) : Error(7);
    }

    std::shared_ptr<StoreReply> ShowLogin() override
    {
        m_calls.emplace_back("login");
        return m_script.loginError == 0 ? Value(Token()) : Error(m_script.loginError);
    }

    std::shared_ptr<StoreReply> GetProfile() override
    {
        // Noted before the outcome is decided, so a failing profile still shows in the call list.
        // Its code 9 is the one in the expected "encounter exception:9".
        m_calls.emplace_back("profile");
        if (m_script.profileFails)
            return Error(9);
        return Value(Json::Members{{"openid", m_script.openId}, {"name", "Ann"}});
    }

    void Logout() override { m_calls.emplace_back("logout"); }

    // Value and Error both finish the reply before handing it out; nothing fills it in later.
    static std::shared_ptr<StoreReply> Value(Json value)
    {
        auto reply = std::make_shared<StoreReply>();
        reply->value = std::move(value);
        return reply;
    }

    static std::shared_ptr<StoreReply> Error(int code)
    {
        auto reply = std::make_shared<StoreReply>();
        reply->errorCode = code;
        reply->errorMessage = fmt::format("failure {}", code);
        return reply;
    }

    Script m_script;
    std::vector<std::string>& m_calls;
};

class StoreLoginTest : public ClientTest {
protected:
    StoreLoginTest()
    {
        LoadTables();
        GameInfoManager::SetAttibute(std::string(TapTapManager::ClientIdSetting), "client-id-18chars0");
        PlatformManager::CreateInstance();
        // The current user is shared by the whole process, so whatever an earlier test left is
        // dropped.
        User::Current().Clear();
        // Where nothing listens: only whether a connection was begun matters here.
        Settings::SetString("myIP", "127.0.0.1");
        Settings::SetString("myPort", "1");
    }

    void LogIn(ScriptedStore::Script script)
    {
        TapTapManager::SetService(std::make_unique<ScriptedStore>(std::move(script), m_calls));
        // Cleared after SetService, so that anything asked of the store while it was installed
        // does not count. The expected lists therefore begin with "token".
        m_calls.clear();
        TapTapManager::onLogin();
        // Leaves frames enough for the longest path: token, login, profile, then the connection.
        RunFrames(6);
    }

    std::vector<std::string> m_calls;
};

TEST_F(StoreLoginTest, FillsTheLoginWithTheTokenAsPasswordAndConnects)
{
    struct Case {
        ScriptedStore::Script script;
        std::vector<std::string> calls;
        bool connects;
        const char* logged;
    };
    // Those that connect come last, since a socket once made stays.
    const Case cases[] = {
        {{.loginError = StoreReply::Cancelled}, {"token", "login"}, false, "登录取消"},
        {{.loginError = 5}, {"token", "login"}, false, "登录失败"},
        {{.hasToken = true, .profileFails = true}, {"token", "profile"}, false, "encounter exception:9"},
        {{.hasToken = true}, {"token", "profile"}, true, "已登录"},
        {{}, {"token", "login", "profile"}, true, "TapTap 登录成功 tapProfile: "},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.logged);
        // This ends the connection but does not make Socket() null, hence the order of the cases
        // above.
        NetworkManager::Disconnect();
        // Without this, a case could find the account and password of the case before it and pass
        // on them.
        User::Current().Clear();
        LogIn(test.script);
        EXPECT_THAT(m_calls, ElementsAreArray(test.calls));
        // The log runs on through the cases, so at least one line is asked for and not an exact
        // number.
        EXPECT_GE(m_log.Count(test.logged), 1);
        EXPECT_EQ(NetworkManager::Socket() != nullptr, test.connects);
        // The token is kept as soon as the store gives one: the case whose profile fails has it
        // too, although it does not connect.
        EXPECT_EQ(TapTapManager::AccessToken().has_value(), test.script.loginError == 0);
        if (test.connects) {
            EXPECT_EQ(User::Current().account, "store-ann");
            // The password is the token's whole JSON text, mac_key included, and not just its
            // access_token.
            EXPECT_EQ(User::Current().password, ScriptedStore::Token().Dump());
            EXPECT_EQ(User::Current().ysdkFlag, "1007");
            EXPECT_TRUE(PlatformManager::IsStoreChannel());
            EXPECT_EQ(PlatformManager::ChannelName(), "store");
        }
    }
    // Since the token serves as the password, its text must not have reached the log in any of the
    // cases above.
    EXPECT_EQ(m_log.Count("tok-9f3e"), 0);
}

TEST_F(StoreLoginTest, WithoutAnAccountOrAServerItDoesNotConnect)
{
    // The store itself succeeds here; it is the empty id, and so the empty account, that stops the
    // login.
    LogIn({.hasToken = true, .openId = ""});
    EXPECT_EQ(m_log.TakeErrors("User.account is null or empty!"), 1);
    EXPECT_EQ(NetworkManager::Socket(), nullptr);

    // A port has to be a number to its end: "17777x" must not be read as 17777. The fixture's
    // address and port are still set, so this also shows that a chosen server goes before them.
    const ServerListCfg unnumbered{.sid = "1", .s_ip = "127.0.0.1", .s_port = "17777x"};
    User::Current().server = &unnumbered;
    LogIn({.hasToken = true});
    EXPECT_EQ(NetworkManager::Socket(), nullptr);
    EXPECT_EQ(m_log.Count("17777x"), 1);
    // The row is a local of this test, so the shared user must not keep pointing to it. With no
    // server chosen, the last login falls back on the settings.
    User::Current().server = nullptr;

    Settings::Remove("myIP");
    LogIn({.hasToken = true});
    EXPECT_EQ(NetworkManager::Socket(), nullptr);
}

TEST_F(StoreLoginTest, LoggingOutForgetsTheToken)
{
    // An empty id leaves the token in place without opening a connection, which is all this test
    // needs.
    LogIn({.hasToken = true, .openId = ""});
    m_log.TakeErrors("User.account");
    EXPECT_TRUE(TapTapManager::AccessToken());
    TapTapManager::onLogout();
    EXPECT_FALSE(TapTapManager::AccessToken() || TapTapManager::Profile());
    EXPECT_EQ(m_calls.back(), "logout");
}

class MinorsTest : public ClientTest {
protected:
    MinorsTest()
    {
        GameQueries::AnswerIsInWorld([this] { return m_inWorld; });
        AntiAddictionManager::SetKit(std::make_unique<LocalMinorsKit>());
        User::Current().account = "ann";
    }

    // The answer captures this fixture, so it has to be withdrawn before the fixture is gone.
    ~MinorsTest() override { GameQueries::AnswerIsInWorld(nullptr); }

    // The cast holds because the constructor installed a LocalMinorsKit; a test that sets another
    // kind of kit must not use this.
    static LocalMinorsKit& Kit() { return static_cast<LocalMinorsKit&>(AntiAddictionManager::Kit()); }

    // Read anew at each query through the captured pointer, so a test changes the answer by
    // assigning to it.
    bool m_inWorld = false;
};

TEST_F(MinorsTest, OnlyAMinorWithAKnownLimitEntersAndLeaves)
{
    struct Case {
        int code;
        int limit;
        bool inWorld;
        std::vector<std::string> calls;
    };
    // An age limit of 8 or 16 is known and leads to a call; Adult and Unknown do not. An abandoned
    // check starts again with the account's name, but just in the world. A code nobody knows, such
    // as 1234, is logged and nothing more.
    const Case cases[] = {
        {MinorsKit::MayPlay, 8, false, {"enter"}},
        {MinorsKit::MayPlay, MinorsKit::Adult, false, {}},
        {MinorsKit::MayPlay, MinorsKit::Unknown, false, {}},
        {MinorsKit::LoggedOut, 16, false, {"leave"}},
        {MinorsKit::LoggedOut, MinorsKit::Adult, false, {}},
        {MinorsKit::CheckAbandoned, 16, true, {"startup true ann"}},
        {MinorsKit::CheckAbandoned, 16, false, {}},
        {1234, 16, true, {}},
    };
    // Without a result the kit does not answer a startup, so the abandoned check ends at "startup
    // true ann" and does not go on to "enter" as in the next test.
    Kit().SetStartupResult(std::nullopt);
    for (const Case& test : cases) {
        SCOPED_TRACE(fmt::format("{} {} {}", test.code, test.limit, test.inWorld));
        Kit().SetAgeLimit(test.limit);
        m_inWorld = test.inWorld;
        const std::string line =
            fmt::format("AntiAddictionCallback code:{} message:{}", test.code, test.limit);
        // Two cases share the code CheckAbandoned and the limit 16, and so the same line.
        // Comparing with the count from before makes each prove its own.
        const int logged = m_log.Count(line);
        Kit().Report(test.code);
        EXPECT_EQ(Kit().TakeCalls(), test.calls);
        EXPECT_EQ(m_log.Count(line), logged + 1);
    }
}

TEST_F(MinorsTest, StartsWithTheStoresIdAndLogsItsErrors)
{
    EXPECT_EQ(Kit().GetOptions().gameIdentifier,
              PlatformManager::BuildSetting(TapTapManager::ClientIdSetting));
    EXPECT_TRUE(Kit().GetOptions().useTimeLimit && !Kit().GetOptions().usePaymentLimit);
    Kit().SetAgeLimit(12);
    AntiAddictionManager::onAntiAddictionStartup(true, "ann");
    AntiAddictionManager::onAntiAddictionLogout();
    EXPECT_THAT(Kit().TakeCalls(), ElementsAre("startup true ann", "enter", "logout"));
    Kit().Fail("no network");
    EXPECT_EQ(m_log.Count("AntiAddictionException exception:no network"), 1);
}

class AdvertTest : public ClientTest {
protected:
    AdvertTest()
    {
        // The ids must be set before CreateInstance, which starts loading at once: the first test
        // finds the three placements ready without asking for them. The first pair spells out its
        // type and the other two take theirs from it.
        for (const auto& [key, value] : {std::pair{ADVManager::VideoSetting, "video"},
                                         {ADVManager::InterSetting, "inter"},
                                         {ADVManager::IAdSetting, "iad"}})
            GameInfoManager::SetAttibute(std::string(key), value);
        ADVManager::CreateInstance();
    }

    static LocalAdvertService& Service() { return static_cast<LocalAdvertService&>(ADVManager::Service()); }

    // Count finds parts of lines, so "onReward" also matches "onRewardedVideoAd" lines, which are
    // taken off again. One reward and one "onRewardedVideoAdPlayClosed" give 2 - 1 = 1.
    int Rewards() const { return m_log.Count("onReward") - m_log.Count("onRewardedVideoAd"); }
};

TEST_F(AdvertTest, EveryPlacementIsLoadedAheadAndAgainAfterItCloses)
{
    EXPECT_TRUE(Service().IsReady("video") && Service().IsReady("inter") && Service().IsReady("iad"));
    ADVManager::ShowVideo();
    EXPECT_EQ(Service().Showing(), "video");
    EXPECT_TRUE(Service().ShowingPays());
    // Dismissing closes the video before its end, so it is loaded again but pays nothing.
    EXPECT_TRUE(Service().Dismiss());
    EXPECT_TRUE(Service().IsReady("video"));
    EXPECT_EQ(m_log.Count("onRewardedVideoAdPlayClosed"), 1);
    EXPECT_EQ(Rewards(), 0);

    // Both interstitials tell the listener of the second, whose close loads only its own.
    ADVManager::ShowInterVideo();
    EXPECT_FALSE(Service().ShowingPays());
    Service().Watch();
    EXPECT_EQ(m_log.Count("Advert callback onIAdClose :inter"), 1);
    EXPECT_FALSE(Service().IsReady("inter"));
    // With "inter" not ready this shows nothing, but it gets the advert loaded, so the same call
    // succeeds the second time.
    ADVManager::ShowInterVideo();
    EXPECT_FALSE(Service().Showing());
    ADVManager::ShowInterVideo();
    EXPECT_EQ(Service().Showing(), "inter");
}

TEST_F(AdvertTest, OnlyAWatchedVideoPays)
{
    ADVManager::SetAdvertType(AdvertType::deadVide);
    ADVManager::ShowVideo();
    Service().Watch();
    EXPECT_EQ(Rewards(), 1);
    // An interstitial watched to its end leaves the count at the one reward of the video.
    ADVManager::ShowIAdVideo();
    Service().Watch();
    EXPECT_EQ(Rewards(), 1);
    EXPECT_FALSE(Service().Watch() || Service().Dismiss());
}

TEST(Base64EncoderTest, PadsToWholeBlocksOfItsOwnAlphabet)
{
    // The alphabet runs from 0 for zero to - for 63, with G for 16. The byte 01 splits into the
    // six-bit values 0 and 16, giving "0G", and == fills the block. 01 02 03 gives 0, 16, 8, 3, so
    // "0G83"; the 04 left over gives 1 and 0, so "10==".
    const std::pair<std::vector<std::uint8_t>, const char*> cases[] = {
        {{}, ""},
        {{0, 0, 0}, "0000"},
        {{0xFF, 0xFF, 0xFF}, "----"},
        {{0x01}, "0G=="},
        {{0x01, 0x02, 0x03, 0x04}, "0G8310=="},
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(Base64Encoder::Encoder.GetEncoded(bytes), text);
    EXPECT_EQ(Base64Encoder::Encoder.GetEncoded(std::vector<std::uint8_t>{1, 2, 3, 4}).size(), 8u);
}

TEST(ChatPanelTest, ALineIsSentAsItsCommand)
{
    // A line with an @ somewhere loses its first character, and one without is sent as typed,
    // capitals and spaces kept. The bare word "client" yields no command, while "@client" does. An
    // empty line yields an empty command, which is not the same as none.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"@help", "help"},     {"level@5", "evel@5"},          {"client", std::nullopt},
        {"@client", "client"}, {"set Level 5", "set Level 5"}, {"", ""},
    };
    for (const auto& [line, command] : cases)
        EXPECT_EQ(ChatPanel::CommandOf(line), command) << line;
}

} // namespace
} // namespace tests
