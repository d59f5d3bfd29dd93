/*
 * Keeps each role's friends and open requests in two saved records, and answers searches and
 * requests for a player's card. A friendship is a row on both sides, which MakeFriends adds and
 * OnDelete removes; a request is a row with the one who was asked. The rows hold copies of the
 * other role's data, so OnRenamed and ShowPresence write changes of name and presence into them.
 * The topic also adds a few bots at the start, which accept any request after a short delay.
 */
#include "standin/topics/FriendTopic.h"

#include "client/config/RoleTables.h"
#include "client/net/wire/SocialCommands.h"
#include "engine/base/Strings.h"
#include "engine/base/Xml.h"
#include "standin/Player.h"
#include "standin/Server.h"
#include "standin/match/MatchTopic.h"
#include "standin/topics/QueueTopic.h"
#include "standin/topics/RankTopic.h"
#include "standin/topics/RoomTopic.h"

#include <fmt/format.h>

namespace standin {
namespace {

constexpr std::string_view Friends = "friend_rec";
constexpr std::string_view Requests = "friend_request_rec";
// Name and number stand in the same columns of both records, so OnRenamed can treat them alike.
// The online column belongs to Friends; in Requests column 3 is the role key.
constexpr int NameColumn = 0;
constexpr int GuidColumn = 1;
constexpr int OnlineColumn = 3;
// A bot thinks this long before it answers.
constexpr double BotDelay = 1;

struct Bot {
    const char* name;
    int roleKey;
    int level;
};

// OnPlayerCreated looks up Mira and Kato by these names, so a change here has to be made there
// too.
constexpr Bot Bots[] = {{"Bella", 2, 12}, {"Kato", 1, 7}, {"Mira", 2, 21}, {"Otto", 1, 3}};

} // namespace

FriendTopic::FriendTopic(Server& server) : Topic(server)
{
    Property("Level", SC_TYPE_DWORD, Saved, 1);
    Property("Hat", SC_TYPE_STRING, Saved);
    Property("SeekerGames", SC_TYPE_DWORD, Saved);
    Property("HiderGames", SC_TYPE_DWORD, Saved);
    Property("TotalGameTime", SC_TYPE_QWORD, Saved);
    Property("GuildName", SC_TYPE_STRING, Saved);
    // The nine columns must match the values that MakeFriends adds, in order; the seven of the
    // next record must match those of Request.
    Record(std::string(Friends),
           {SC_TYPE_STRING, SC_TYPE_QWORD, SC_TYPE_DWORD, SC_TYPE_DWORD, SC_TYPE_QWORD, SC_TYPE_DWORD,
            SC_TYPE_STRING, SC_TYPE_DWORD, SC_TYPE_STRING},
           Private | Saved);
    Record(std::string(Requests),
           {SC_TYPE_STRING, SC_TYPE_QWORD, SC_TYPE_DWORD, SC_TYPE_DWORD, SC_TYPE_STRING, SC_TYPE_DWORD,
            SC_TYPE_STRING},
           Private | Saved);
    On(CLIENT_CUSTOMMSG_FRIEND, CLIENT_REQ_ADD_FRIEND, &FriendTopic::OnAdd);
    On(CLIENT_CUSTOMMSG_FRIEND, CLIENT_REQ_DEL_FRIEND, &FriendTopic::OnDelete);
    On(CLIENT_CUSTOMMSG_FRIEND, CLIENT_SEARCH_FRIEND, &FriendTopic::OnSearch);
    // Agreeing and refusing share one handler and differ in the flag.
    On(CLIENT_CUSTOMMSG_FRIEND, CLIENT_AGREE_FRIEND,
       [this](Player& player, CustomParam& args) { OnAnswer(player, args, true); });
    On(CLIENT_CUSTOMMSG_FRIEND, CLIENT_REFUSE_FRIEND,
       [this](Player& player, CustomParam& args) { OnAnswer(player, args, false); });
    On(CLIENT_CUSTOMMSG_OTHER_ROLE_INFO, &FriendTopic::OnCard);
    On(CLIENT_CUSTOMMSG_REPORT_CHAT, [](Player& player) { player.Tell("report_thanks"); });
}

void FriendTopic::OnStart()
{
    for (const Bot& bot : Bots)
        if (!m_server.FindPlayer(bot.name))
            m_server.AddBot(bot.name, bot.roleKey).Set("Level", bot.level);
}

// A new role starts with one friend and one request waiting.
void FriendTopic::OnPlayerCreated(Player& player)
{
    if (player.IsBot())
        return;
    // If the bot cannot be found, the new role simply starts without that friend; the same goes
    // for the request below.
    if (Player* mira = m_server.FindPlayer("Mira"))
        MakeFriends(player, *mira);
    if (Player* kato = m_server.FindPlayer("Kato"))
        Request(*kato, player);
}

// The picture shown for a role: its hat if it wears one, otherwise a default by the sex of its
// role key. Sex 0 gives the first model and any other value the second.
std::string FriendTopic::HeadOf(const Player& player) const
{
    const std::string hat = player.Text("Hat");
    if (!hat.empty())
        return hat;
    const int sex =
        m_server.GetTables().Get<client::RoleKeyCfgLoader>().GetSexByRoleKey(player.Int("RoleKey"));
    return sex == 0 ? "role_model_1" : "role_model_2";
}

int FriendTopic::PresenceOf(const Player& player) const
{
    using enum client::E_FRIEND_ONLINE_STATE;
    // The order of the checks decides which state wins: someone in a match who also still has a
    // room shows as gaming, not as teaming.
    if (!player.IsOnline())
        return static_cast<int>(E_F_STATE_OFFLINE);
    if (m_server.GetTopic<MatchTopic>().MatchOf(player))
        return static_cast<int>(E_F_STATE_GAMING);
    if (m_server.GetTopic<QueueTopic>().QueueOf(player) || m_server.GetTopic<RoomTopic>().RoomOf(player))
        return static_cast<int>(E_F_STATE_TEAMING);
    return static_cast<int>(E_F_STATE_ONLINE);
}

void FriendTopic::OnTick(float /*seconds*/)
{
    // Once a second is soon enough for a list that people glance at.
    if (m_server.Seconds() - m_lastLook < 1)
        return;
    m_lastLook = m_server.Seconds();
    for (Player* player : m_server.Players())
        if (const auto shown = m_shown.find(player->Guid());
            shown == m_shown.end() || shown->second != PresenceOf(*player))
            ShowPresence(*player);
}

void FriendTopic::OnRenamed(Player& player, std::string_view /*oldName*/)
{
    for (Player* other : m_server.Players())
        for (const std::string_view record : {Friends, Requests})
            if (const int row = other->FindRow(record, GuidColumn, player.Guid()); row >= 0)
                other->SetCell(record, row, NameColumn, player.Name());
}

// Makes the friendship in both directions and clears a request waiting on either side. It can be
// repeated without harm, as a friend already listed is not added again; that matters when a bot's
// delayed answer comes after the two have become friends.
void FriendTopic::MakeFriends(Player& a, Player& b) const
{
    const auto add = [this](Player& to, const Player& friendOf) {
        if (const int request = to.FindRow(Requests, GuidColumn, friendOf.Guid()); request >= 0)
            to.RemoveRow(Requests, request);
        if (to.FindRow(Friends, GuidColumn, friendOf.Guid()) < 0)
            to.AddRow(Friends, friendOf.Name(), friendOf.Guid(), friendOf.Int("Level"), PresenceOf(friendOf),
                      m_server.Now(), friendOf.Int("RoleKey"), HeadOf(friendOf), 0, std::string());
    };
    add(a, b);
    add(b, a);
}

void FriendTopic::Request(Player& from, Player& to) const
{
    // Asking again while the first request is still open adds no second row.
    if (to.FindRow(Requests, GuidColumn, from.Guid()) < 0)
        to.AddRow(Requests, from.Name(), from.Guid(), from.Int("Level"), from.Int("RoleKey"), HeadOf(from), 0,
                  std::string());
}

void FriendTopic::ShowPresence(const Player& player)
{
    const int presence = PresenceOf(player);
    // Remembered even if nobody has this player as a friend, or OnTick would come back to it every
    // second.
    m_shown[player.Guid()] = presence;
    for (Player* other : m_server.Players())
        if (const int row = other->FindRow(Friends, GuidColumn, player.Guid()); row >= 0)
            other->SetCell(Friends, row, OnlineColumn, presence);
}

void FriendTopic::OnAdd(Player& player, CustomParam& args)
{
    Player* other = m_server.FindPlayer(args.ReadNextInt64());
    if (!other)
        return player.Tell("friend_not_found");
    if (other == &player)
        return player.Tell("friend_self");
    if (player.FindRow(Friends, GuidColumn, other->Guid()) >= 0)
        return player.Tell("friend_already");
    // The asker is told the same whether a person or a bot was asked. A person gets a row to
    // answer; a bot accepts by itself below.
    player.Tell("friend_sent");
    if (!other->IsBot())
        return Request(player, *other);
    // The timer keeps numbers and looks both roles up again, so if one of them has gone by then
    // nothing happens.
    const std::int64_t asker = player.Guid();
    const std::int64_t bot = other->Guid();
    m_server.After(BotDelay, [this, asker, bot] {
        Player* a = m_server.FindPlayer(asker);
        Player* b = m_server.FindPlayer(bot);
        if (a && b)
            MakeFriends(*a, *b);
    });
}

void FriendTopic::OnDelete(Player& player, CustomParam& args)
{
    const std::int64_t guid = args.ReadNextInt64();
    // The player's own row goes even if the other role cannot be found, so a friend who no longer
    // exists can still be removed.
    if (const int row = player.FindRow(Friends, GuidColumn, guid); row >= 0)
        player.RemoveRow(Friends, row);
    if (Player* other = m_server.FindPlayer(guid))
        if (const int row = other->FindRow(Friends, GuidColumn, player.Guid()); row >= 0)
            other->RemoveRow(Friends, row);
}

// By name, or by the role's number.
void FriendTopic::OnSearch(Player& player, CustomParam& args)
{
    const std::string text(Trim(args.ReadNextString()));
    Player* found = m_server.FindPlayer(text);
    // The name is tried first, so a role whose name is all digits is found before the role with
    // that number.
    if (!found)
        if (const std::optional<std::int64_t> guid = ParseNumber<std::int64_t>(text))
            found = m_server.FindPlayer(*guid);
    if (!found)
        return player.Tell("friend_not_found");
    player.Send(SERVER_CUSTOMMSG_SEARCH_RESULT, found->Name(), found->Guid(), found->Int("Level"),
                PresenceOf(*found), found->Int("RoleKey"), HeadOf(*found));
}

void FriendTopic::OnAnswer(Player& player, CustomParam& args, bool agree)
{
    const std::int64_t guid = args.ReadNextInt64();
    const int row = player.FindRow(Requests, GuidColumn, guid);
    // Without a waiting request the answer is ignored, so a client cannot befriend someone who did
    // not ask.
    if (row < 0)
        return;
    Player* asker = m_server.FindPlayer(guid);
    // MakeFriends removes the request itself. The removal below serves a refusal, and an agreement
    // with an asker who can no longer be found.
    if (agree && asker)
        return MakeFriends(player, *asker);
    player.RemoveRow(Requests, row);
}

void FriendTopic::OnCard(Player& player, CustomParam& args)
{
    const std::string name = args.ReadNextString();
    const Player* other = m_server.FindPlayer(name);
    // A real role comes first, so one that bears the name of a made-up player shows its own card.
    if (!other)
        return OnMadeUpCard(player, name);
    SendCard(player, {.name = other->Name(),
                      .level = other->Int("Level"),
                      .rguid = other->Guid(),
                      .roleKey = other->Int("RoleKey"),
                      .online = other->IsOnline(),
                      .seekerGames = other->Int("SeekerGames"),
                      .hiderGames = other->Int("HiderGames"),
                      .totalGameTime = other->Long("TotalGameTime"),
                      .hat = HeadOf(*other),
                      .guild = other->Text("GuildName")});
}

// The made-up players of the rank lists have cards too, offline and without games of their own.
void FriendTopic::OnMadeUpCard(Player& player, std::string_view name)
{
    const std::optional<RankTopic::Person> person = RankTopic::Find(name);
    // A name that is neither a role's nor a made-up player's ends here with a message and no card.
    if (!person)
        return player.Tell("friend_not_found");
    SendCard(player, {.name = person->name,
                      .level = person->level,
                      .rguid = person->rguid,
                      .roleKey = person->rolekey,
                      .hat = person->hat,
                      .guild = person->guild});
}

// Sends the card as one XML element whose attributes carry the values. Both kinds of card go
// through here, so they reach the client in the same form.
void FriendTopic::SendCard(const Player& to, const Card& card) const
{
    const int sex = m_server.GetTables().Get<client::RoleKeyCfgLoader>().GetSexByRoleKey(card.roleKey);
    to.Send(
        SERVER_CUSTOMMSG_CHECK_ROLE_INFO,
        fmt::format(R"(<object><PlayerInfo><PropInfo Name="{}" Level="{}" RGuid="{}" Sex="{}" Online="{}" )"
                    R"(SeekerGames="{}" HiderGames="{}" TotalGameTime="{}" Hat="{}" GuildName="{}"/>)"
                    R"(</PlayerInfo></object>)",
                    EscapeXml(card.name), card.level, card.rguid, sex == 0 ? 0 : 1, card.online ? 1 : 0,
                    card.seekerGames, card.hiderGames, card.totalGameTime, EscapeXml(card.hat),
                    EscapeXml(card.guild)));
}

} // namespace standin
