/*
 * Holds the list of clubs, made-up and founded, and serves those who look for one: ranking,
 * search, joining and founding. The constructor ties each client message to its handler, and
 * OnStart fills the list and adds the bots who apply to new clubs. Membership is kept twice, in
 * the club's roster and in the player's saved properties; Enter and Leave change both, and GuildOf
 * believes it only when both agree. Points are reset by TurnDay, which no timer drives: handlers
 * call it before they use the points.
 */
#include "standin/topics/GuildTopic.h"

#include "client/net/wire/SocialCommands.h"
#include "engine/base/Strings.h"
#include "standin/Player.h"
#include "standin/Server.h"
#include "standin/topics/Calendar.h"
#include "standin/topics/GuildWire.h"

#include <algorithm>

namespace standin {
namespace {

using namespace client;
using namespace guild_wire;

// The seed of a made-up club. Its level, number of members and daily points are all worked out
// from weekly in OnStart.
struct PaperGuild {
    const char* name;
    const char* captain;
    int weekly;
    bool joinDirect;
};

// Enough for a second page of the ranking.
constexpr PaperGuild Clubs[] = {
    {"Hidden Foxes", "Sly", 880, false},   {"Lamp Lovers", "Wick", 720, true},
    {"Barrel Gang", "Oaken", 650, false},  {"Quiet Chairs", "Mute", 540, true},
    {"Night Owls", "Hoot", 430, false},    {"Potted Plants", "Fern", 390, true},
    {"Sofa Kings", "Cushion", 300, false}, {"Crate Crew", "Slat", 240, true},
    {"Blue Seekers", "Scout", 180, false}, {"Shadow Club", "Dusk", 120, true},
    {"Fox Trotters", "Rusty", 90, false},  {"Clock Tower", "Tick", 40, true},
};

// Bots by these names are made in OnStart and looked up again by name when a club is founded.
constexpr const char* Applicants[] = {"Ivy", "Jonas"};

} // namespace

// All club news shares one message id; the sub-command goes first to tell the kinds apart, and its
// values follow.
void SendGuild(const Player& player, int sub, CustomParam args)
{
    CustomParam all;
    all.Add(sub);
    all.AddVarlist(args);
    player.Send(SERVER_CUSTOMMSG_GUILD, all);
}

GuildTopic::GuildTopic(Server& server) : Topic(server)
{
    Property("GuildGuid", SC_TYPE_QWORD, Saved);
    Property("GuildPosition", SC_TYPE_DWORD, Saved);
    Property("GuildName", SC_TYPE_STRING, Saved);
    Property("GuildSignIn", SC_TYPE_DWORD, Saved);
    Property("GuildSignDay", SC_TYPE_QWORD, Private | Saved);
    Property("Diamonds", SC_TYPE_DWORD, Saved);
    Property("GoldCoin", SC_TYPE_DWORD, Saved);
    On(CLIENT_CUSTOMMSG_GUILD, SUB_CUSTOMMSG_CREATE_GUILD, &GuildTopic::OnCreate);
    On(CLIENT_CUSTOMMSG_GUILD, SUB_CUSTOMMSG_REQUEST_GUILD_RANK_LIST, &GuildTopic::OnRankList);
    On(CLIENT_CUSTOMMSG_GUILD, SUB_CUSTOMMSG_SEARCH_GUILD, &GuildTopic::OnSearch);
    On(CLIENT_CUSTOMMSG_GUILD, SUB_CUSTOMMSG_REQUEST_JOIN_GUILD, &GuildTopic::OnJoin);
    On(CLIENT_CUSTOMMSG_GUILD, SUB_CUSTOMMSG_REQUEST_BASIC_GUILD_INFO, &GuildTopic::OnBasicInfo);
    On(CLIENT_CUSTOMMSG_GUILD, SUB_CUSTOMMSG_REQUEST_MEMBER_LIST, &GuildTopic::OnMembers);
    On(CLIENT_CUSTOMMSG_GUILD, SUB_CUSTOMMSG_REQUEST_GUILD_CANDIDATE_NUM, &GuildTopic::OnCandidateNum);
    On(CLIENT_CUSTOMMSG_GUILD, SUB_CUSTOMMSG_REQUEST_GUILD_CANDIDATE, &GuildTopic::OnCandidates);
    // Accepting and rejecting share one handler, and the lambda supplies the answer that tells
    // them apart.
    On(CLIENT_CUSTOMMSG_GUILD, SUB_CUSTOMMSG_REQUEST_ACCEPT_GUILD_MEMBER,
       [this](Player& player, CustomParam& args) { OnAnswer(player, args, true); });
    On(CLIENT_CUSTOMMSG_GUILD, SUB_CUSTOMMSG_REQUEST_REJECT_GUILD_MEMBER,
       [this](Player& player, CustomParam& args) { OnAnswer(player, args, false); });
    On(CLIENT_CUSTOMMSG_GUILD, SUB_CUSTOMMSG_REQUEST_ACCEPT_ALL_GUILD_MEMBER,
       [this](Player& player) { OnAnswerAll(player, true); });
    On(CLIENT_CUSTOMMSG_GUILD, SUB_CUSTOMMSG_REQUEST_REJECT_ALL_GUILD_MEMBER,
       [this](Player& player) { OnAnswerAll(player, false); });
    On(CLIENT_CUSTOMMSG_GUILD, SUB_CUSTOMMSG_REQUEST_GUILD_SET_NOTICE, &GuildTopic::OnNotice);
    On(CLIENT_CUSTOMMSG_CHANGE_GUILD_NAME, &GuildTopic::OnRename);
    On(CLIENT_CUSTOMMSG_GUILD, SUB_CUSTOMMSG_REQUEST_QUIT_GUILD, &GuildTopic::OnQuit);
    On(CLIENT_CUSTOMMSG_GUILD, SUB_CUSTOMMSG_REQUEST_CHANGE_POSITION, &GuildTopic::OnPosition);
    On(CLIENT_CUSTOMMSG_GUILD, SUB_CUSTOMMSG_REQUEST_DISBAND_GUILD, &GuildTopic::OnDisband);
    On(CLIENT_CUSTOMMSG_GUILD, SUB_CUSTOMMSG_REQUEST_DEL_MEMBER, &GuildTopic::OnRemove);
    On(CLIENT_CUSTOMMSG_GUILD, SUB_CUSTOMMSG_REQUEST_CHANGE_AUTO_AGREE, &GuildTopic::OnAutoAgree);
    On(CLIENT_CUSTOMMSG_GUILD, SUB_CUSTOMMSG_MEMBER_SIGN_IN, &GuildTopic::OnSignIn);
    On(CLIENT_CUSTOMMSG_GUILD, SUB_CUSTOMMSG_REQUEST_UPGRADE_GUILD, &GuildTopic::OnUpgrade);
}

void GuildTopic::OnStart()
{
    // Sets the day that TurnDay compares with, so the first request of the same day resets
    // nothing.
    m_day = Calendar::DayIndex(m_server.Now());
    int icon = 0;
    // Hidden Foxes, with 880 weekly points, start at level 1 + 880 / 300 = 3 with 3 + 880 / 100 =
    // 11 members and 880 / 7 = 125 daily points. The icons run from 1 to 6 and then start over, so
    // the seventh club shares the first one's. The fixed values keep the starting points for
    // TurnDay to return to.
    for (const PaperGuild& club : Clubs)
        m_guilds.push_back({.id = ++m_lastId,
                            .name = club.name,
                            .icon = "guild_icon_" + std::to_string(icon++ % 6 + 1),
                            .captain = club.captain,
                            .notice = std::string("We are the ") + club.name + ".",
                            .level = 1 + club.weekly / 300,
                            .members = 3 + club.weekly / 100,
                            .weekly = club.weekly,
                            .daily = club.weekly / 7,
                            .fixedWeekly = club.weekly,
                            .fixedDaily = club.weekly / 7,
                            .joinDirect = club.joinDirect});
    // A name that is already taken gets no second bot.
    for (const char* name : Applicants)
        if (!m_server.FindPlayer(name))
            m_server.AddBot(name, 1).Set("Level", 9);
}

// A club that is gone, as after a restart, is left.
void GuildTopic::OnLogin(Player& player)
{
    ForgetOldSignIn(player);
    // GuildOf is null both when the club is gone and when its roster no longer lists the player,
    // so someone removed while they could not be found is cleaned up here too.
    if (player.Long("GuildGuid") > 0 && !GuildOf(player)) {
        player.Set("GuildGuid", std::int64_t{0});
        player.Set("GuildPosition", 0);
        player.Set("GuildName", std::string());
    }
}

void GuildTopic::OnRenamed(Player& player, std::string_view oldName)
{
    if (Guild* guild = GuildOf(player);
        guild && player.Int("GuildPosition") == Leader && guild->captain == oldName) {
        guild->captain = player.Name();
        Refresh(*guild);
    }
}

// The result points into m_guilds, so it is for use within the call; code that runs later keeps
// the id and looks again, as OnCreate does.
GuildTopic::Guild* GuildTopic::Find(std::int64_t id)
{
    const auto found = std::ranges::find(m_guilds, id, &Guild::id);
    return found == m_guilds.end() ? nullptr : &*found;
}

GuildTopic::Guild* GuildTopic::GuildOf(const Player& player)
{
    Guild* guild = Find(player.Long("GuildGuid"));
    // The saved id alone proves nothing: the roster must name the player as well.
    return guild && std::ranges::find(guild->players, player.Guid(), &Member::guid) != guild->players.end()
               ? guild
               : nullptr;
}

GuildTopic::Guild* GuildTopic::Ruled(Player& player, int lowestPosition)
{
    Guild* guild = GuildOf(player);
    const int position = player.Int("GuildPosition");
    // A higher position has a lower number, so lowestPosition is the largest number let in: Aide
    // admits the leader and the aide.
    return guild && position >= Leader && position <= lowestPosition ? guild : nullptr;
}

// The sign-in is the day's.
void GuildTopic::ForgetOldSignIn(Player& player) const
{
    if (player.Int("GuildSignIn") > 0 && player.Long("GuildSignDay") != Calendar::DayIndex(m_server.Now()))
        player.Set("GuildSignIn", 0);
}

void GuildTopic::TurnDay()
{
    const std::int64_t now = m_server.Now();
    if (Calendar::DayIndex(now) == m_day)
        return;
    // Has to be worked out before m_day is overwritten. Multiplying by DayMs turns the old day's
    // index back into a time that WeekIndex can take.
    const bool newWeek = Calendar::WeekIndex(now) != Calendar::WeekIndex(m_day * Calendar::DayMs);
    m_day = Calendar::DayIndex(now);
    for (Guild& guild : m_guilds) {
        // Back to the starting points, not to zero: Lamp Lovers start at 720 / 7 = 102 a day,
        // reach 112 after one sign-in, and return to 102.
        guild.daily = guild.fixedDaily;
        if (newWeek)
            guild.weekly = guild.fixedWeekly;
        for (Member& member : guild.players) {
            member.daily = 0;
            if (newWeek)
                member.weekly = 0;
            // Players not found here lose their old mark in OnLogin or at their next sign-in.
            if (Player* player = m_server.FindPlayer(member.guid))
                ForgetOldSignIn(*player);
        }
        Refresh(guild);
    }
}

int GuildTopic::MemberCount(const Guild& guild) const
{
    // Made-up members take up places too, so this sum is what is held against maxMembers.
    return guild.members + static_cast<int>(guild.players.size());
}

// The club's own page and the lists both use this run of values, so a change in the order changes
// every message that carries a club.
void GuildTopic::AddValues(CustomParam& args, const Guild& guild) const
{
    args.Add(guild.name);
    args.Add(guild.id);
    args.Add(guild.icon);
    args.Add(guild.level);
    args.Add(MemberCount(guild));
    args.Add(guild.maxMembers);
    args.Add(guild.captain);
    args.Add(guild.captain);
    args.Add(guild.notice);
    args.Add(1 + guild.weekly / 200);
    args.Add(guild.weekly);
    args.Add(guild.daily);
    args.Add(guild.joinDirect ? 1 : 0);
}

void GuildTopic::SendPage(Player& player, int sub, const std::vector<const Guild*>& guilds, int total) const
{
    CustomParam args;
    // The total may be larger than the number of clubs that follow, as the ranking sends one page
    // at a time.
    args.Add(total);
    args.Add(0);
    args.Add(0);
    for (const Guild* guild : guilds)
        AddValues(args, *guild);
    SendGuild(player, sub, args);
}

void GuildTopic::Enter(Guild& guild, Player& player, int position)
{
    guild.players.push_back({player.Guid(), position});
    // Only this club's list is cleared. Applications to other clubs stay there, which is why the
    // answering handlers check GuildOf again.
    std::erase(guild.applicants, player.Guid());
    player.Set("GuildName", guild.name);
    player.Set("GuildPosition", position);
    player.Set("GuildSignIn", 0);
    player.Set("GuildGuid", guild.id);
}

// Takes the guid and not the player, so that a member who cannot be found is still struck off the
// roster.
void GuildTopic::Leave(Guild& guild, std::int64_t guid)
{
    std::erase_if(guild.players, [guid](const Member& member) { return member.guid == guid; });
    if (Player* player = m_server.FindPlayer(guid)) {
        player->Set("GuildPosition", 0);
        player->Set("GuildName", std::string());
        player->Set("GuildGuid", std::int64_t{0});
    }
}

// Sends two bare sub-commands without any values; the values themselves go out through OnBasicInfo
// and OnMembers.
void GuildTopic::Refresh(const Guild& guild) const
{
    for (const Member& member : guild.players)
        if (const Player* player = m_server.FindPlayer(member.guid)) {
            SendGuild(*player, static_cast<int>(SUB_SERVERMSG_REQ_BASIC_GUILD_INFO));
            SendGuild(*player, static_cast<int>(SUB_SERVERMSG_REQ_REFRESH_MEMBER_LIST));
        }
}

void GuildTopic::OnCreate(Player& player, CustomParam& args)
{
    const std::string name(Trim(args.ReadNextString()));
    const std::string notice = args.ReadNextString();
    if (GuildOf(player) || name.empty())
        return;
    if (std::ranges::find(m_guilds, name, &Guild::name) != m_guilds.end())
        return player.Tell("guild_name_taken");
    if (player.Int("Diamonds") < FoundingCost)
        return player.Tell("noenoughdiamond");
    // Charged only after every check has passed, so a refused founding costs nothing.
    player.Increase("Diamonds", -FoundingCost);
    Guild& guild = m_guilds.emplace_back(Guild{
        .id = ++m_lastId, .name = name, .icon = "guild_icon_3", .captain = player.Name(), .notice = notice});
    Enter(guild, player, Leader);
    // The delayed call keeps the id and not the reference, as the club may be disbanded or the
    // list may change before it runs.
    const std::int64_t id = guild.id;
    m_server.After(1, [this, id] {
        Guild* founded = Find(id);
        if (!founded)
            return;
        for (const char* name : Applicants)
            if (const Player* bot = m_server.FindPlayer(name))
                founded->applicants.push_back(bot->Guid());
        // The news goes to those whom OnCandidates would let see the list.
        for (const Member& member : founded->players)
            if (const Player* ruler = m_server.FindPlayer(member.guid); ruler && member.position <= Elite)
                SendGuild(*ruler, static_cast<int>(SUB_SERVERMSG_REFRESH_CANDIDATE_LIST_NUM),
                          *CustomParam::Of(static_cast<int>(founded->applicants.size())));
    });
}

// Ranked by weekly activity. The total is what can be paged, so the client never waits for a page that
// cannot come.
void GuildTopic::OnRankList(Player& player, CustomParam& args)
{
    TurnDay();
    // Both ends are included and count from 0. With 12 clubs, 0 to 9 gives ten of them and 10 to
    // 19 the last two; an end before the front gives an empty page.
    const int front = std::max(args.ReadNextInt32(), 0);
    const int end = args.ReadNextInt32();
    std::vector<const Guild*> ranked;
    for (const Guild& guild : m_guilds)
        ranked.push_back(&guild);
    // Clubs with equal points keep their order in the list, so one does not jump between pages
    // from request to request.
    std::ranges::stable_sort(ranked, std::ranges::greater{}, &Guild::weekly);
    std::vector<const Guild*> page;
    for (int i = front; i <= end && i < static_cast<int>(ranked.size()); ++i)
        page.push_back(ranked[i]);
    SendPage(player, static_cast<int>(SUB_SERVERMSG_REFRESH_GUILD_LIST), page,
             static_cast<int>(ranked.size()));
}

void GuildTopic::OnSearch(Player& player, CustomParam& args)
{
    TurnDay();
    const std::string text = ToLower(Trim(args.ReadNextString()));
    std::vector<const Guild*> found;
    // An empty text would be found in every name, so it is made to match none. Case does not
    // matter: "FOX" finds Hidden Foxes and Fox Trotters.
    for (const Guild& guild : m_guilds)
        if (!text.empty() && ToLower(guild.name).find(text) != std::string::npos)
            found.push_back(&guild);
    SendPage(player, static_cast<int>(SUB_SERVERMSG_SEARCH_GUILD_RECEIVE), found,
             static_cast<int>(found.size()));
}

void GuildTopic::OnJoin(Player& player, CustomParam& args)
{
    Guild* guild = Find(args.ReadNextInt64());
    if (!guild || GuildOf(player))
        return;
    // Checked before either way of joining, so a full club takes no applications.
    if (MemberCount(*guild) >= guild->maxMembers)
        return player.Tell("guild_full");
    if (guild->joinDirect) {
        Enter(*guild, player, Ordinary);
        Refresh(*guild);
        return player.Tell("guild_joined");
    }
    // Asking again adds no second entry, yet the player gets the same reply.
    if (std::ranges::find(guild->applicants, player.Guid()) == guild->applicants.end())
        guild->applicants.push_back(player.Guid());
    player.Tell("guild_applied");
}

} // namespace standin
