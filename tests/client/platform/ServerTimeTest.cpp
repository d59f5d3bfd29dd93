/*
 * Checks the clock the client derives from server answers, its conversion to local time and text,
 * and the refresh events raised after a return from the background. The fixture writes server
 * packets as hex, feeds them to the real protocol adapter and runs a frame before the result is
 * read. Local times are compared in zones that the test sets for the whole process. The backstage
 * fixture builds on the same packet path to enter scenes, and counts the refreshes it hears of.
 */
#include "client/config/ConfigManager.h"
#include "client/config/SceneTables.h"
#include "client/net/RvProtocolAdapter.h"
#include "client/net/ServerTimeManager.h"
#include "client/platform/BackstageManager.h"
#include "client/platform/GameQueries.h"
#include "engine/scene/Scene.h"
#include "tests/support/ClientTest.h"
#include "tests/support/Hex.h"
#include "tests/support/Tables.h"
#include "tests/support/TestLinks.h"

#include <cstdlib>
#include <ctime>
#include <limits>

namespace tests {
namespace {

using namespace std::chrono;

// Little-endian bytes, as hex.
std::string Bytes(std::int64_t value, int count)
{
    std::string hex;
    // Bytes(250, 4) gives "FA 00 00 00 ". The value is made unsigned first, so a negative one
    // shifts in zeros and yields its two's complement bytes. A count above 8 would shift by the
    // full width of the type, which is undefined.
    for (int i = 0; i < count; ++i)
        hex += fmt::format("{:02X} ", static_cast<std::uint64_t>(value) >> (8 * i) & 0xFF);
    return hex;
}

std::int64_t Utc(sys_days day, hours hour, minutes minute = minutes(0))
{
    // The result is in milliseconds since 1970, the unit of the packets: midnight of 2 January
    // 1970 gives 86,400,000.
    return duration_cast<milliseconds>((day + hour + minute).time_since_epoch()).count();
}

// The device's zone, for as long as this lives.
class Zone {
public:
    explicit Zone(const char* zone)
    {
        // Copied before setenv, which may invalidate the pointer getenv returned.
        if (const char* old = std::getenv("TZ"))
            m_old = old;
        setenv("TZ", zone, 1);
        // Makes the C library read the changed TZ; setting the variable alone need not reach its
        // conversions.
        tzset();
    }

    ~Zone()
    {
        if (m_old)
            setenv("TZ", m_old->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    // Empty when TZ was not set at all, which is not the same as set to an empty text; the
    // destructor then removes the variable.
    std::optional<std::string> m_old;
};

class ServerTimeTest : public ClientTest {
protected:
    ServerTimeTest() { ServerTimeManager::CreateInstance(); }

    void Receive(const std::string& hex)
    {
        // Callers pass a packet without its two closing EE bytes. The frame lets it take effect
        // before the test looks at the time.
        m_adapter.FeedData(FromHex(hex + "EE EE"));
        RunFrames();
    }

    // The server's answer to a query sent at that client time.
    void Answer(std::int64_t sent, std::int64_t serverTime)
    {
        // The query's send time comes back beside the server's time, each as eight little-endian
        // bytes; the bars just part the fields for the reader.
        Receive("7C 03 00 | 04 2A 00 00 00 | 05 " + Bytes(sent, 8) + "| 05 " + Bytes(serverTime, 8));
    }

    static std::string LocalText()
    {
        const local_seconds time = ServerTimeManager::GetCurrDateTime();
        // Rounds down, so an instant before 1970 also falls on its own day. The date comes from
        // one function of the manager and the time from another, so the text checks both.
        const year_month_day date{floor<days>(time)};
        return fmt::format("{}-{:02}-{:02} {}", static_cast<int>(date.year()),
                           static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                           ServerTimeManager::GetCurrFormatTime());
    }

    TestLinks& m_links = TestLinks::Install();
    RvProtocolAdapter m_adapter;
};

TEST_F(ServerTimeTest, FollowsTheServerFromItsLastAnswerAndIgnoresOnesFromTheFuture)
{
    // Until an answer has come, the server's time is simply the client's.
    EXPECT_EQ(ServerTimeManager::GetServerTime(), ServerTimeManager::GetClientTime());

    const std::int64_t sent = ServerTimeManager::GetClientTime();
    Answer(sent, sent + 300'000);
    RunSeconds(10);
    // The answer took a frame to come, and its transit is not made up for.
    const std::int64_t ahead = 300'000 - std::lround(FrameTime * 1000);
    // With a frame of 20 ms, say, the answer lands at sent + 20 and sets the server's time to sent
    // + 300,000: a lead of 299,980. The ten seconds since must not have changed it.
    EXPECT_EQ(ServerTimeManager::GetServerTime() - ServerTimeManager::GetClientTime(), ahead);

    // The device's clock was set back after the query.
    Answer(ServerTimeManager::GetClientTime() + 60'000, 0);
    // Had the answer been taken, its time of 0 would have thrown the clock back to 1970.
    EXPECT_EQ(ServerTimeManager::GetServerTime() - ServerTimeManager::GetClientTime(), ahead);

    // A server at the end of time stays there, and one at its start does not run off it either.
    Answer(ServerTimeManager::GetClientTime(), std::numeric_limits<std::int64_t>::max());
    // Adding the passing second to the largest value would overflow, so the clock has to stop
    // there.
    RunSeconds(1);
    EXPECT_EQ(ServerTimeManager::GetServerTime(), std::numeric_limits<std::int64_t>::max());
    EXPECT_FALSE(ServerTimeManager::GetCurrFormatTime().empty());
    Answer(ServerTimeManager::GetClientTime(), std::numeric_limits<std::int64_t>::min());
    RunSeconds(1);
    EXPECT_LT(ServerTimeManager::GetServerTime(), 0);
    EXPECT_FALSE(ServerTimeManager::GetCurrFormatTime().empty());
}

TEST_F(ServerTimeTest, LocalTimeTakesTheZonesOffsetAtThatInstant)
{
    struct Case {
        const char* zone;
        std::int64_t utc;
        const char* local;
    };
    // New York is four hours behind in July, so 02:30 falls on the evening before; Shanghai is
    // eight ahead, so 23:00 falls on the next morning. Berlin appears in summer and in winter,
    // with two hours and one.
    const Case cases[] = {
        {"Europe/Berlin", Utc(2026y / July / 1, hours(12)), "2026-07-01 14:00:00"},
        {"Europe/Berlin", Utc(2026y / January / 7, hours(12)), "2026-01-07 13:00:00"},
        // Four hours ahead then, three in 1970 and again today.
        {"Europe/Moscow", Utc(2012y / July / 1, hours(12)), "2012-07-01 16:00:00"},
        {"America/New_York", Utc(2026y / July / 1, hours(2), minutes(30)), "2026-06-30 22:30:00"},
        {"Asia/Shanghai", Utc(2026y / July / 1, hours(23)), "2026-07-02 07:00:00"},
        {"UTC", Utc(1970y / January / 1, hours(0)), "1970-01-01 00:00:00"},
    };
    for (const Case& test : cases) {
        const Zone zone(test.zone);
        // The current client time as send time keeps the answer from being ignored as one from the
        // future.
        Answer(ServerTimeManager::GetClientTime(), test.utc);
        EXPECT_EQ(LocalText(), test.local) << test.zone;
    }
}

TEST(ServerTimeConversions, WriteDurationsAndDates)
{
    // 3,723,000 ms are 3,600 + 120 + 3 seconds, so "1:02:03". Hours are not padded and run on past
    // a day, a begun second is dropped, and a negative duration reads as zero.
    const std::pair<std::int64_t, const char*> clock[] = {{3'723'000, "1:02:03"},
                                                          {59'999, "0:00:59"},
                                                          {0, "0:00:00"},
                                                          {90'061'000, "25:01:01"},
                                                          {-5, "0:00:00"}};
    for (const auto& [ms, text] : clock)
        EXPECT_EQ(ServerTimeManager::ConvertLongToString(ms), text) << ms;

    // Unlike the above, hours are padded to two digits and the sign is kept. Days become hours: 1
    // day and 2 hours read "26".
    const std::pair<milliseconds, const char*> padded[] = {
        {days(1) + hours(2) + minutes(3) + seconds(4), "26:03:04"},
        {hours(5) + minutes(7) + seconds(9) + milliseconds(999), "05:07:09"},
        {days(5), "120:00:00"},
        {-seconds(61), "-00:01:01"}};
    for (const auto& [span, text] : padded)
        EXPECT_EQ(ServerTimeManager::TimeSpanToString(span), text) << span.count();

    EXPECT_EQ(ServerTimeManager::ConvertLongToDateTime(86'400'999), sys_days(1970y / January / 2));
    // Counts days from 30 December 1899, as OLE Automation dates do: 1.5 is noon of the day after,
    // and 25569 is the first day of 1970.
    EXPECT_EQ(ServerTimeManager::ConvertDoubleToDateTime(1.5), sys_days(1899y / December / 31) + hours(12));
    EXPECT_EQ(ServerTimeManager::ConvertDoubleToDateTime(25569), sys_days(1970y / January / 1));
}

class BackstageTest : public ServerTimeTest {
protected:
    BackstageTest()
    {
        LoadTables();
        auto scenes = ConfigManager::Get<SceneListCfgLoader>();
        scenes->OnReadRow({.sceneID = 250, .AssetPath = "Yard", .SceneType = 2});
        scenes->OnReadRow({.sceneID = 251, .AssetPath = "Lobby", .SceneType = 0});
        GameQueries::AnswerIsInWorld([this] { return m_inWorld; });
        GameEventManager::RegisterEvent(GameEventTypes::RefreshTime, [this] { ++m_refreshes; });
        BackstageManager::CreateInstance();
    }

    ~BackstageTest() override { GameQueries::AnswerIsInWorld(nullptr); }

    // The world state samples the scene as it enters.
    void EnterScene(int sceneId)
    {
        // The scene's id goes as four little-endian bytes. The packet comes before
        // SetBackgroundStatus, which would otherwise sample the previous scene.
        Receive("68 05 00 00 00 00 00 00 00" + Bytes(sceneId, 4) + "00 00");
        m_inWorld = true;
        BackstageManager::SetBackgroundStatus();
    }

    // One trip to the background and back. The count starts from zero, so the result holds just
    // the refreshes of this trip and earlier ones are forgotten.
    int Away()
    {
        m_refreshes = 0;
        Scene::Get().NotifyFocus(false);
        RunFrames();
        Scene::Get().NotifyFocus(true);
        RunFrames(3);
        return m_refreshes;
    }

    bool m_inWorld = false;
    int m_refreshes = 0;
};

TEST_F(BackstageTest, AMatchHearsOfEachReturnAndTheEndOfTheStartUp)
{
    // Time spent before entering must not count: the start-up refresh is due between 10 and 11.1
    // seconds after the scene was entered, and comes once.
    RunSeconds(20);
    EnterScene(250);
    RunSeconds(10);
    EXPECT_EQ(m_refreshes, 0);
    RunSeconds(1.1);
    EXPECT_EQ(m_refreshes, 1);
    RunSeconds(30);
    EXPECT_EQ(m_refreshes, 1);

    EXPECT_EQ(Away(), 1);
    EXPECT_EQ(Away(), 1);
    EnterScene(251);
    EXPECT_EQ(Away(), 0);
}

TEST_F(BackstageTest, TheLobbyHearsNothing)
{
    EnterScene(251);
    RunSeconds(12);
    EXPECT_EQ(Away(), 0);
    EXPECT_EQ(m_refreshes, 0);
}

} // namespace
} // namespace tests
