/*
 * Checks which custom messages the client's advert and clock managers send. The base fixture logs
 * in while it is constructed, a test then drives a manager and calls Play, and Sent turns what the
 * server received into text to compare. The server gathers messages until ForgetSent, so a test
 * calls that between steps it wants to judge apart.
 */
#include "client/config/GameInfoManager.h"
#include "client/net/ServerTimeManager.h"
#include "client/platform/ADVManager.h"
#include "client/platform/LocalAdvertService.h"
#include "tests/support/ClientTest.h"
#include "tests/support/TestLinks.h"
#include "tests/support/TestServer.h"

namespace tests {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// What the client sends to the stand-in, logged in without a role: only the wire is of interest.
class PlatformSendsTest : public ClientTest {
protected:
    // The handler is registered before Connect because the login request is sent from it. No
    // handler answers the login, so no role is created or chosen.
    PlatformSendsTest()
    {
        GameEventManager::RegisterEvent(GameEventTypes::ConnectedToServer,
                                        [] { NetworkManager::SendDefaultLoginRequest("ann", "secret"); });
        NetworkManager::Connect("127.0.0.1", m_server.Port());
        Play(3);
    }

    void Play(int frames)
    {
        for (int i = 0; i < frames; ++i) {
            m_server.Settle();
            RunFrames();
        }
    }

    // Each message of that id as "a b c", its id left out.
    std::vector<std::string> Sent(CLIENT_CUSTOM_MESSAGE_ENUM id)
    {
        std::vector<std::string> messages;
        for (const CustomParam& message : m_server.Sent(id)) {
            std::vector<std::string> values;
            // Starting at 1 skips the id. A message with nothing after its id becomes an empty
            // string, so {""} means one bare message while {} means none.
            for (int i = 1; i < message.Count(); ++i)
                values.push_back(message.GetValueToString(i));
            messages.push_back(fmt::format("{}", fmt::join(values, " ")));
        }
        return messages;
    }

    TestLinks& m_links = TestLinks::Install();
    TestServer m_server{m_clock};
};

class AdvertSendsTest : public PlatformSendsTest {
protected:
    AdvertSendsTest()
    {
        // The setting is made before the instance is created, and Service() relies on the local
        // service being the one in use, since its static_cast checks nothing.
        GameInfoManager::SetAttibute(std::string(ADVManager::VideoSetting), "video");
        ADVManager::CreateInstance();
    }

    static LocalAdvertService& Service() { return static_cast<LocalAdvertService&>(ADVManager::Service()); }

    static void Watch()
    {
        ADVManager::ShowVideo();
        Service().Watch();
    }
};

TEST_F(AdvertSendsTest, AWatchedVideoPaysWhatThePanelChoseOnce)
{
    struct Case {
        AdvertType type;
        int day;
        std::vector<std::string> prize;
        std::vector<std::string> signIn;
    };
    // Type, chosen day, then the expected prize and sign-in messages. Day 7 is sent as 0 and day 3
    // as 3; a SignIn day of -1 and a Supplementary day of 0 send nothing. The second value is 1
    // for SignIn and 0 for Supplementary.
    const Case cases[] = {
        {AdvertType::FreeAdmission, -1, {""}, {}},
        {AdvertType::SignIn, 7, {}, {"0 1"}},
        {AdvertType::SignIn, 3, {}, {"3 1"}},
        {AdvertType::SignIn, -1, {}, {}},
        {AdvertType::Supplementary, 4, {}, {"4 0"}},
        {AdvertType::Supplementary, 0, {}, {}},
        {AdvertType::deadVide, 2, {}, {}},
        // Nobody is logged in, so there is no record to read the meal from.
        {AdvertType::MealAccept, -1, {}, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(static_cast<int>(test.type));
        ADVManager::SetAdvertType(test.type);
        ADVManager::SetSignClickIndex(test.day);
        ADVManager::SetMealAcceptName("noon");
        Watch();
        // The second viewing has no purpose left to pay for, so the expected lists hold one
        // message at most.
        Watch();
        Play(2);
        EXPECT_EQ(Sent(CLIENT_CUSTOMMSG_ADVERT_PRIZE), test.prize);
        EXPECT_EQ(Sent(CLIENT_CUSTOMMSG_SIGN_IN), test.signIn);
        EXPECT_THAT(Sent(CLIENT_CUSTOMMSG_GET_MEAL_PRIZE), IsEmpty());
        m_server.ForgetSent();
    }
}

TEST_F(AdvertSendsTest, ADismissedVideoPaysNothingAndKeepsThePurpose)
{
    ADVManager::SetAdvertType(AdvertType::FreeAdmission);
    ADVManager::ShowVideo();
    Service().Dismiss();
    Play(2);
    EXPECT_THAT(Sent(CLIENT_CUSTOMMSG_ADVERT_PRIZE), IsEmpty());
    // The type is not set again: this viewing is paid because the dismissed one left the purpose
    // in place.
    Watch();
    Play(2);
    EXPECT_THAT(Sent(CLIENT_CUSTOMMSG_ADVERT_PRIZE), ElementsAre(""));
}

TEST_F(PlatformSendsTest, TheClockIsAskedEveryThreeSecondsAndFollowsTheServer)
{
    ServerTimeManager::CreateInstance();
    m_server->SetNow(ServerTimeManager::GetClientTime() + 300'000);
    const std::int64_t first = ServerTimeManager::GetClientTime();
    // Just past three seconds, so exactly one query is due; the frames after it bring the answer
    // back.
    RunSeconds(3.1);
    Play(3);
    const std::vector<std::string> queries = Sent(CLIENT_CUSTOMMSG_QUERY_SERVER_TIME);
    m_server.ForgetSent();
    ASSERT_EQ(queries.size(), 1u);
    EXPECT_GE(std::stoll(queries.front()), first);
    const std::int64_t ahead = ServerTimeManager::GetServerTime() - ServerTimeManager::GetClientTime();
    // The measured lead may fall up to 200 short of the 300'000 set on the server, but may not
    // exceed it.
    EXPECT_LE(ahead, 300'000);
    EXPECT_GE(ahead, 300'000 - 200);

    // About 12.1 seconds have now run, so the queries due at 6, 9 and 12 are the three expected.
    RunSeconds(9);
    Play(2);
    EXPECT_EQ(Sent(CLIENT_CUSTOMMSG_QUERY_SERVER_TIME).size(), 3u);
    m_server.ForgetSent();
    NetworkManager::Disconnect();
    Play(2);
    // Time enough for three more queries, none of which may reach the server after the disconnect.
    RunSeconds(9);
    Play(2);
    EXPECT_THAT(Sent(CLIENT_CUSTOMMSG_QUERY_SERVER_TIME), IsEmpty());
}

} // namespace
} // namespace tests
