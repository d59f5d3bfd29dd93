/*
 * Plays the social side of the server through two clients, ann and bob, who are logged in before
 * every test: chat, friends, guilds, player cards and renaming. A test sends commands, lets the
 * server settle and checks the messages a client took or the rows and properties of the players on
 * the server. Taking messages empties them, so a later check sees what came since. The manual
 * clock drives the bots and ticks, while SetNow moves the date on which daily and weekly figures
 * depend.
 */
#include "client/net/wire/MatchCommands.h"
#include "client/net/wire/SocialCommands.h"
#include "standin/Player.h"
#include "standin/topics/Calendar.h"
#include "standin/topics/FriendTopic.h"
#include "standin/topics/GuildTopic.h"
#include "tests/support/TestLog.h"
#include "tests/support/TestServer.h"

#include <gtest/gtest.h>

#include <optional>

namespace tests {
namespace {

using namespace client;

class SocialTopicsTest : public testing::Test {
protected:
    // The channel, the speaker and the text of each chat line, and for a whisper its partner.
    static std::vector<std::string> Lines(const std::vector<CustomParam>& messages)
    {
        std::vector<std::string> lines;
        for (const CustomParam& message : messages) {
            std::string line =
                fmt::format("{} {}: {}", message.GetInt(1), message.GetString(2), message.GetString(3));
            if (message.GetInt(1) == static_cast<int>(CHATTYPE_WHISPER))
                line += " to " + message.GetString(8);
            lines.push_back(line);
        }
        return lines;
    }

    TestLog m_log;
    ManualClock m_clock;
    TestServer m_server{m_clock};
    ScriptedClient& m_ann = m_server.Join("ann");
    ScriptedClient& m_bob = m_server.Join("bob");
};

TEST_F(SocialTopicsTest, EveryChannelReachesItsListenersAndTheSpeaker)
{
    m_ann.Send(CLIENT_CUSTOMMSG_CHAT, static_cast<int>(CHATTYPE_WORLD), 0, std::string("hello all"));
    m_ann.Send(CLIENT_CUSTOMMSG_CHAT, static_cast<int>(CHATTYPE_WHISPER), 0, std::string("psst"),
               std::string("bob"));
    m_ann.Send(CLIENT_CUSTOMMSG_CHAT, static_cast<int>(CHATTYPE_TEAM), 0, std::string("go left"));
    m_server.Settle();
    EXPECT_EQ(Lines(m_ann.Take(SERVER_CUSTOMMSG_CHAT)),
              (std::vector<std::string>{"7 ann: hello all", "3 ann: psst to bob", "4 ann: go left"}));
    // Bob is in no team with ann, so her team line is missing here.
    EXPECT_EQ(Lines(m_bob.Take(SERVER_CUSTOMMSG_CHAT)),
              (std::vector<std::string>{"7 ann: hello all", "3 ann: psst to bob"}));

    // A bot answers a whisper after a moment.
    m_ann.Send(CLIENT_CUSTOMMSG_CHAT, static_cast<int>(CHATTYPE_WHISPER), 0, std::string("hi"),
               std::string("Mira"));
    // Settling first lets the whisper arrive, so that the bot's delay starts before the clock
    // moves on by two seconds.
    m_server.Settle();
    m_clock.Advance(2);
    m_server.Settle();
    EXPECT_EQ(Lines(m_ann.Take(SERVER_CUSTOMMSG_CHAT)),
              (std::vector<std::string>{"3 ann: hi to Mira", "3 Mira: Hello! .01. to ann"}));

    // The world's history comes in runs of seven.
    m_bob.Send(CLIENT_CUSTOMMSG_CHECK_CHAT, static_cast<int>(CHATTYPE_WORLD));
    m_server.Settle();
    const std::vector<CustomParam> history = m_bob.Take(SERVER_CUSTOMMSG_CHECK_CHAT_WORLD);
    ASSERT_EQ(history.size(), 1U);
    // The message's own id and a single run: ann's whispers and her team line are not part of the
    // world's history.
    ASSERT_EQ(history[0].Count(), 1 + 7);
    EXPECT_EQ(history[0].GetString(1), "ann");
    EXPECT_EQ(history[0].GetString(2), "hello all");
}

TEST_F(SocialTopicsTest, ARequestToAPlayerWaitsAndOneToABotIsTaken)
{
    standin::Player& ann = m_server.PlayerNamed("ann");
    standin::Player& bob = m_server.PlayerNamed("bob");
    // One request is there from the start. Bob's list begins with one too, so ann's request to him
    // lands in row 1, counted from 0.
    ASSERT_EQ(ann.Rows("friend_request_rec").size(), 1U);
    m_ann.Send(CLIENT_CUSTOMMSG_FRIEND, static_cast<int>(CLIENT_REQ_ADD_FRIEND), bob.Guid());
    m_ann.Send(CLIENT_CUSTOMMSG_FRIEND, static_cast<int>(CLIENT_REQ_ADD_FRIEND),
               m_server.PlayerNamed("Bella").Guid());
    m_server.Settle();
    EXPECT_EQ(bob.FindRow("friend_request_rec", 0, std::string("ann")), 1);
    // FindRow gives a negative row for what is not there: the bot has been asked but takes a
    // moment to agree.
    EXPECT_LT(ann.FindRow("friend_rec", 0, std::string("Bella")), 0);
    m_clock.Advance(2);
    m_server.Settle();
    EXPECT_GE(ann.FindRow("friend_rec", 0, std::string("Bella")), 0);

    // Agreeing makes both friends; the request goes.
    m_bob.Send(CLIENT_CUSTOMMSG_FRIEND, static_cast<int>(CLIENT_AGREE_FRIEND), ann.Guid(), 0);
    m_server.Settle();
    EXPECT_LT(bob.FindRow("friend_request_rec", 0, std::string("ann")), 0);
    EXPECT_GE(bob.FindRow("friend_rec", 0, std::string("ann")), 0);
    EXPECT_GE(ann.FindRow("friend_rec", 0, std::string("bob")), 0);
}

// A friend's row says whether the friend can be invited: online, in a queue or room, or away.
TEST_F(SocialTopicsTest, AFriendsRowFollowsWhereTheFriendIs)
{
    standin::Player& ann = m_server.PlayerNamed("ann");
    standin::Player& bob = m_server.PlayerNamed("bob");
    m_server->GetTopic<standin::FriendTopic>().MakeFriends(ann, bob);
    // Moves the clock by 1.5 seconds, time enough for the server to bring the row up to date, and
    // reads the state from column 3 of bob's row. A missing row gives a negative index, which the
    // cast makes huge, so at() throws instead of reading astray. The lambda settles too, which is
    // why the sends below have no Settle of their own.
    const auto bobsState = [&] {
        m_clock.Advance(1.5);
        m_server.Settle();
        return ann.Rows("friend_rec")
            .at(static_cast<std::size_t>(ann.FindRow("friend_rec", 0, std::string("bob"))))[3]
            .GetInt();
    };
    EXPECT_EQ(bobsState(), static_cast<int>(E_F_STATE_ONLINE));
    m_bob.Send(CLIENT_CUSTOMMSG_ROOM, static_cast<int>(SUB_CUSTOMMSG_CREATE_ROOM), 101,
               static_cast<int>(HIDING_CAT_MODE_TYPICAL));
    EXPECT_EQ(bobsState(), static_cast<int>(E_F_STATE_TEAMING));
    m_bob.Send(CLIENT_CUSTOMMSG_ROOM, static_cast<int>(SUB_CUSTOMMSG_QUIT_ROOM));
    EXPECT_EQ(bobsState(), static_cast<int>(E_F_STATE_ONLINE));
    m_bob.Disconnect();
    EXPECT_EQ(bobsState(), static_cast<int>(E_F_STATE_OFFLINE));
}

TEST_F(SocialTopicsTest, TheRankingTotalIsWhatCanBePaged)
{
    m_ann.Send(CLIENT_CUSTOMMSG_GUILD, static_cast<int>(SUB_CUSTOMMSG_REQUEST_GUILD_RANK_LIST), 10, 19);
    m_server.Settle();
    const std::vector<CustomParam> pages = m_ann.Take(SERVER_CUSTOMMSG_GUILD);
    ASSERT_EQ(pages.size(), 1U);
    // The page asked for, 10 to 19, starts behind ten clubs, so it holds total - 10 of them, with
    // 13 arguments each after five at the head. A total of 14 would mean 4 clubs and 57 arguments.
    // The sum works for totals up to 20, where the page is full.
    const int total = pages[0].GetInt(2);
    EXPECT_EQ(pages[0].GetInt(1), static_cast<int>(SUB_SERVERMSG_REFRESH_GUILD_LIST));
    EXPECT_EQ(pages[0].Count(), 5 + 13 * (total - 10));
}

// The club's count of members, the member list's own count and its runs agree, for a made-up club that ann
// joins and for one she founds and fills with the bots that apply.
TEST_F(SocialTopicsTest, AGuildsMemberListHoldsAsManyAsItCounts)
{
    const auto guild = [&](ClientGuildChildMsg sub, const auto&... args) {
        m_ann.Send(CLIENT_CUSTOMMSG_GUILD, static_cast<int>(sub), args...);
        m_server.Settle();
    };
    // Takes all guild replies and keeps the last with the given sub-command, as other messages may
    // lie among them. Without a match, value() throws and the test fails.
    const auto lastReply = [&](Server_GuildChidlMsg sub) {
        std::optional<CustomParam> last;
        for (const CustomParam& reply : m_ann.Take(SERVER_CUSTOMMSG_GUILD))
            if (reply.GetInt(1) == static_cast<int>(sub))
                last = reply;
        return last.value();
    };
    const auto check = [&](const std::string& club, int members) {
        // Drops what joining or founding brought, so that the replies read below answer the two
        // requests.
        m_ann.Take(SERVER_CUSTOMMSG_GUILD);
        guild(SUB_CUSTOMMSG_REQUEST_BASIC_GUILD_INFO);
        const CustomParam info = lastReply(SUB_SERVERMSG_BASIC_GUILD_INFO);
        EXPECT_EQ(info.GetString(2), club);
        EXPECT_EQ(info.GetInt(6), members) << club;
        guild(SUB_CUSTOMMSG_REQUEST_MEMBER_LIST);
        const CustomParam list = lastReply(SUB_SERVERMSG_REFRESH_MEMBER_LIST);
        EXPECT_EQ(list.GetInt(2), members) << club;
        // Three arguments come before the runs of ten, so 11 members make 113 in all.
        EXPECT_EQ(list.Count() - 3, 10 * members) << club;
        int ann = 0;
        for (int run = 3; run < list.Count(); run += 10)
            ann += list.GetString(run) == "ann" ? 1 : 0;
        EXPECT_EQ(ann, 1) << club;
    };

    // Lamp Lovers take everyone, and have ten made-up members.
    guild(SUB_CUSTOMMSG_REQUEST_JOIN_GUILD, std::int64_t{2});
    check("Lamp Lovers", 11);
    // The check asks about the club ann is in, so she leaves this one before founding her own.
    guild(SUB_CUSTOMMSG_REQUEST_QUIT_GUILD);

    m_server.PlayerNamed("ann").Set("Diamonds", 100);
    guild(SUB_CUSTOMMSG_CREATE_GUILD, std::string("Moles"), std::string("We dig"));
    // Time for bots to apply: two do, who with ann make the three below.
    m_clock.Advance(1.5);
    m_server.Settle();
    guild(SUB_CUSTOMMSG_REQUEST_ACCEPT_ALL_GUILD_MEMBER);
    check("Moles", 3);
}

// A card is one XML element of the player's figures, written alike for a role and for a made-up player of
// the rank lists, and its texts escaped.
TEST_F(SocialTopicsTest, ACardIsWrittenAlikeForARoleAndAMadeUpPlayer)
{
    standin::Player& bob = m_server.PlayerNamed("bob");
    bob.Set("Level", 7);
    bob.Set("SeekerGames", 3);
    bob.Set("HiderGames", 4);
    bob.Set("TotalGameTime", std::int64_t{600});
    // An & or < written as it is would break the XML.
    bob.Set("GuildName", std::string("Moles & <Voles>"));
    bob.Set("Hat", std::string("emoji_07"));
    // Gives "no card" unless exactly one card came, which is how the unknown name shows below.
    const auto card = [&](const std::string& name) {
        m_ann.Send(CLIENT_CUSTOMMSG_OTHER_ROLE_INFO, name);
        m_server.Settle();
        const std::vector<CustomParam> cards = m_ann.Take(SERVER_CUSTOMMSG_CHECK_ROLE_INFO);
        return cards.size() == 1 ? cards[0].GetString(1) : std::string("no card");
    };
    EXPECT_EQ(card("bob"),
              fmt::format(R"(<object><PlayerInfo><PropInfo Name="bob" Level="7" RGuid="{}" Sex="0" )"
                          R"(Online="1" SeekerGames="3" HiderGames="4" TotalGameTime="600" )"
                          R"(Hat="emoji_07" GuildName="Moles &amp; &lt;Voles&gt;"/></PlayerInfo>)"
                          R"(</object>)",
                          bob.Guid()));
    // The same attributes in the same order as bob's, with zeros and an empty text where a made-up
    // player has nothing to show.
    EXPECT_EQ(card("Maple"),
              R"(<object><PlayerInfo><PropInfo Name="Maple" Level="10" RGuid="900001" Sex="1" )"
              R"(Online="0" SeekerGames="0" HiderGames="0" TotalGameTime="0" )"
              R"(Hat="COM_sex_woman" GuildName=""/></PlayerInfo></object>)");
    EXPECT_EQ(card("Nobody"), "no card");
}

// A member signs in to the guild once a day: again the next day, and a login on that day finds it open.
TEST_F(SocialTopicsTest, TheGuildsSignInIsOnceADay)
{
    standin::Player& ann = m_server.PlayerNamed("ann");
    ann.Set("Diamonds", 100);
    m_ann.Send(CLIENT_CUSTOMMSG_GUILD, static_cast<int>(SUB_CUSTOMMSG_CREATE_GUILD), std::string("Moles"),
               std::string("We dig"));
    m_server.Settle();
    // Returns the club's activity of the day after ann's attempt, to which her sign-in adds 10 at
    // most once a day.
    const auto signIn = [&] {
        m_ann.Send(CLIENT_CUSTOMMSG_GUILD, static_cast<int>(SUB_CUSTOMMSG_MEMBER_SIGN_IN));
        m_server.Settle();
        return m_server->GetTopic<standin::GuildTopic>().GuildOf(ann)->daily;
    };
    EXPECT_EQ(signIn(), 10);
    EXPECT_EQ(signIn(), 10);
    EXPECT_EQ(ann.Int("GuildSignIn"), 1);

    m_server->SetNow(m_server->Now() + standin::Calendar::DayMs);
    // Being 10 again shows two things: the day's figure went back to 0, or it would be 20, and ann
    // was let in to sign again, or it would be 0.
    EXPECT_EQ(signIn(), 10);
    // Nobody signs in on this third day, so the flag left from the day before must be gone after
    // the login. The player outlives the disconnect, so ann still refers to the one who logs in
    // again.
    m_server->SetNow(m_server->Now() + standin::Calendar::DayMs);
    m_ann.Disconnect();
    m_server.Settle();
    m_server.Join("ann");
    EXPECT_EQ(ann.Int("GuildSignIn"), 0);
}

// A club's daily activity starts afresh at midnight and its weekly on Monday, as do its members', who may
// sign in again; a made-up club goes back to the figures it shows, without what its players added.
TEST_F(SocialTopicsTest, AGuildsActivityStartsAfreshEachDayAndWeek)
{
    using standin::Calendar::DayMs;
    std::int64_t day = standin::Calendar::DayIndex(m_server->Now());
    // Goes on to the nearest Sunday, day 0, in at most six steps, so that one day later a new day
    // and a new week begin together.
    while (standin::Calendar::DayOfWeek(day * DayMs) != 0)
        ++day;
    // Half a day past its start keeps each later step of DayMs well inside the next day.
    m_server->SetNow(day * DayMs + DayMs / 2);
    standin::GuildTopic& guilds = m_server->GetTopic<standin::GuildTopic>();
    standin::Player& ann = m_server.PlayerNamed("ann");
    standin::Player& bob = m_server.PlayerNamed("bob");
    ann.Set("Diamonds", 100);
    m_ann.Send(CLIENT_CUSTOMMSG_GUILD, static_cast<int>(SUB_CUSTOMMSG_CREATE_GUILD), std::string("Moles"),
               std::string("We dig"));
    std::int64_t lamps = 1;
    while (guilds.Find(lamps)->name != "Lamp Lovers")
        ++lamps;
    m_bob.Send(CLIENT_CUSTOMMSG_GUILD, static_cast<int>(SUB_CUSTOMMSG_REQUEST_JOIN_GUILD), lamps);
    m_server.Settle();
    const standin::GuildTopic::Guild& moles = *guilds.GuildOf(ann);
    const standin::GuildTopic::Guild& lampLovers = *guilds.Find(lamps);
    ASSERT_EQ(guilds.GuildOf(bob), &lampLovers);
    // A made-up club starts with figures of its own, so what bob adds is measured from these.
    const int paperDaily = lampLovers.daily;
    const int paperWeekly = lampLovers.weekly;
    const auto signIn = [&] {
        for (ScriptedClient* client : {&m_ann, &m_bob})
            client->Send(CLIENT_CUSTOMMSG_GUILD, static_cast<int>(SUB_CUSTOMMSG_MEMBER_SIGN_IN));
        m_server.Settle();
    };
    // Daily and weekly, of the two clubs and of ann in hers.
    const auto figures = [&] {
        // Ann founded the club and is its one player, so she is at the front.
        const standin::GuildTopic::Member& member = moles.players.front();
        return std::vector<int>{moles.daily,       moles.weekly, lampLovers.daily,
                                lampLovers.weekly, member.daily, member.weekly};
    };

    signIn();
    // A sign-in adds 10 to the club's day and week and to the member's own.
    EXPECT_EQ(figures(), (std::vector<int>{10, 10, paperDaily + 10, paperWeekly + 10, 10, 10}));
    // Monday begins a week, seen by the first message that reads the figures.
    m_server->SetNow(m_server->Now() + DayMs);
    m_ann.Send(CLIENT_CUSTOMMSG_GUILD, static_cast<int>(SUB_CUSTOMMSG_REQUEST_BASIC_GUILD_INFO));
    m_server.Settle();
    EXPECT_EQ(figures(), (std::vector<int>{0, 0, paperDaily, paperWeekly, 0, 0}));
    EXPECT_EQ(ann.Int("GuildSignIn"), 0);
    signIn();
    // Tuesday, seen by the tick alone.
    m_server->SetNow(m_server->Now() + DayMs);
    // No message goes out here; a tenth of a second on the clock lets the tick run. The day's
    // figures fall back, while the week keeps the 10 signed in on Monday.
    m_clock.Advance(0.1);
    m_server.Settle();
    EXPECT_EQ(figures(), (std::vector<int>{0, 10, paperDaily, paperWeekly + 10, 0, 10}));
}

// A new name reaches the rows that friends, those asked and those invited hold, by which their clients
// whisper and answer, and the club that the player leads.
TEST_F(SocialTopicsTest, ANewNameReachesFriendsAndTheClub)
{
    standin::Player& ann = m_server.PlayerNamed("ann");
    standin::Player& bob = m_server.PlayerNamed("bob");
    m_server->GetTopic<standin::FriendTopic>().MakeFriends(ann, bob);
    bob.Set("Diamonds", 100);
    m_bob.Send(CLIENT_CUSTOMMSG_GUILD, static_cast<int>(SUB_CUSTOMMSG_CREATE_GUILD), std::string("Moles"),
               std::string("We dig"));
    m_server.Join("cat");
    standin::Player& cat = m_server.PlayerNamed("cat");
    m_bob.Send(CLIENT_CUSTOMMSG_FRIEND, static_cast<int>(CLIENT_REQ_ADD_FRIEND), cat.Guid());
    for (const _E_INVITE_TYPE kind : {E_INVITE_TYPE_TEAM, E_INVITE_TYPE_ROOM})
        m_bob.Send(CLIENT_CUSTOMMSG_REQUEST, static_cast<int>(kind),
                   static_cast<int>(E_INVITE_SUBTYPE_FRIEND), ann.Guid());
    // Sent last, so that the rows that must follow the new name exist when it comes.
    m_bob.Send(CLIENT_CUSTOMMSG_CHANGE_NAME, std::string("Bobby"));
    m_server.Settle();
    ASSERT_EQ(bob.Name(), "Bobby");
    // The rows are found by the id in column 1, since the name in column 0 is what changes.
    EXPECT_EQ(ann.Cell("friend_rec", ann.FindRow("friend_rec", 1, bob.Guid()), 0).GetString(), "Bobby");
    EXPECT_EQ(cat.Cell("friend_request_rec", cat.FindRow("friend_request_rec", 1, bob.Guid()), 0).GetString(),
              "Bobby");
    ASSERT_EQ(ann.Rows("AnswerRec").size(), 2u);
    for (const standin::Row& invitation : ann.Rows("AnswerRec"))
        EXPECT_EQ(invitation[2].GetString(), "Bobby");

    // Clears older guild messages, so that the last one answers the request made after the
    // renaming.
    m_bob.Take(SERVER_CUSTOMMSG_GUILD);
    m_bob.Send(CLIENT_CUSTOMMSG_GUILD, static_cast<int>(SUB_CUSTOMMSG_REQUEST_BASIC_GUILD_INFO));
    m_server.Settle();
    const std::vector<CustomParam> infos = m_bob.Take(SERVER_CUSTOMMSG_GUILD);
    ASSERT_FALSE(infos.empty());
    EXPECT_EQ(infos.back().GetString(8), "Bobby");
}

} // namespace
} // namespace tests
