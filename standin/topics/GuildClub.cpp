/*
 * Answers a player's requests about the club they belong to. Each handler looks the club up,
 * through GuildOf where membership is enough or through Ruled where a position is needed, and
 * drops the request without a reply when that gives null. Changes go to the shared Guild record
 * and also to the members' own GuildName and GuildPosition properties, which have to stay in step
 * with it. Refresh usually follows a change, so that the clients of the remaining members fetch
 * the new state.
 */
#include "engine/base/Strings.h"
#include "standin/Player.h"
#include "standin/Server.h"
#include "standin/topics/Calendar.h"
#include "standin/topics/FriendTopic.h"
#include "standin/topics/GuildTopic.h"
#include "standin/topics/GuildWire.h"

#include <algorithm>

// The running of the player's own club: its members, applicants, positions, notice, sign-in and level.
namespace standin {
namespace {

using namespace client;
using namespace guild_wire;

constexpr int SignInPoints = 10;
// The ids of the made-up clubs' members lie beyond the players'.
constexpr std::int64_t PaperMemberGuid = 9'000'000'000;
constexpr int MembersPerLevel = 5;
constexpr int UpgradeCostPerLevel = 30;

} // namespace

void GuildTopic::OnBasicInfo(Player& player)
{
    // The day is turned first, or the values sent could still hold yesterday's daily points.
    TurnDay();
    if (const Guild* guild = GuildOf(player)) {
        CustomParam args;
        AddValues(args, *guild);
        SendGuild(player, static_cast<int>(SUB_SERVERMSG_BASIC_GUILD_INFO), args);
    }
}

// The count leads the runs that follow it, made-up members among them.
void GuildTopic::OnMembers(Player& player)
{
    const Guild* guild = GuildOf(player);
    if (!guild)
        return;
    CustomParam runs;
    int count = 0;
    // A member who cannot be found gets no row and is not counted, so the count always matches the
    // rows sent.
    for (const Member& member : guild->players) {
        const Player* other = m_server.FindPlayer(member.guid);
        if (!other)
            continue;
        runs.Add(other->Name());
        runs.Add(other->Guid());
        runs.Add(other->Int("RoleKey"));
        runs.Add(m_server.GetTopic<FriendTopic>().HeadOf(*other));
        runs.Add(other->Int("Level"));
        runs.Add(member.position);
        runs.Add(member.weekly);
        runs.Add(member.daily);
        runs.Add(m_server.GetTopic<FriendTopic>().PresenceOf(*other));
        runs.Add(0.0);
        ++count;
    }
    // The made-up members, the captain first, so that the list holds as many as the club says it has.
    for (int i = 0; i < guild->members; ++i) {
        runs.Add(i == 0 ? guild->captain : fmt::format("{} {}", guild->name, i + 1));
        // Leaves each club a million ids and each member ten thousand: the third member (i = 2) of
        // club 2 gets 9'002'020'000.
        runs.Add(PaperMemberGuid + guild->id * 1'000'000 + i * 10'000);
        runs.Add(1);
        runs.Add(std::string("role_model_1"));
        // Spreads the levels over 1 to 30 without storing them: with 880 weekly points, i = 1
        // gives 1 + 887 % 30 = 18.
        runs.Add(1 + (guild->weekly + i * 7) % 30);
        runs.Add(i == 0 ? Leader : Ordinary);
        // An even share, rounded down. The division cannot meet a zero, as the loop body runs only
        // when members is above 0.
        runs.Add(guild->weekly / guild->members);
        runs.Add(guild->daily / guild->members);
        runs.Add(i % 3 == 0 ? 1 : 0);
        runs.Add(0.0);
        ++count;
    }
    CustomParam args;
    args.Add(count);
    args.AddVarlist(runs);
    SendGuild(player, static_cast<int>(SUB_SERVERMSG_REFRESH_MEMBER_LIST), args);
}

void GuildTopic::OnCandidateNum(Player& player)
{
    if (const Guild* guild = GuildOf(player))
        SendGuild(player, static_cast<int>(SUB_SERVERMSG_REFRESH_CANDIDATE_LIST_NUM),
                  *CustomParam::Of(static_cast<int>(guild->applicants.size())));
}

void GuildTopic::OnCandidates(Player& player)
{
    // Ruled lets in the positions from Leader down to Elite; the same limit holds for answering
    // the applicants.
    const Guild* guild = Ruled(player, Elite);
    if (!guild)
        return;
    CustomParam args;
    for (const std::int64_t guid : guild->applicants)
        if (const Player* other = m_server.FindPlayer(guid)) {
            args.Add(other->Name());
            args.Add(other->Guid());
            args.Add(other->Int("Level"));
            args.Add(other->Int("RoleKey"));
            args.Add(m_server.GetTopic<FriendTopic>().HeadOf(*other));
            args.Add(0);
            args.Add(other->Int("Level") * 100);
        }
    SendGuild(player, static_cast<int>(SUB_SERVERMSG_REFRESH_CANDIDATE_LIST), args);
}

void GuildTopic::OnAnswer(Player& player, CustomParam& args, bool accept)
{
    Guild* guild = Ruled(player, Elite);
    const std::int64_t guid = args.ReadNextInt64();
    // Only someone who did apply can be let in, so a guid made up by the client or already
    // answered does nothing.
    if (!guild || std::ranges::find(guild->applicants, guid) == guild->applicants.end())
        return;
    // The application is used up whatever the answer. An accepted player who has joined another
    // club meanwhile, or finds this one full, is dropped from the list without entering.
    std::erase(guild->applicants, guid);
    Player* applicant = m_server.FindPlayer(guid);
    if (accept && applicant && !GuildOf(*applicant) && MemberCount(*guild) < guild->maxMembers)
        Enter(*guild, *applicant, Ordinary);
    OnCandidates(player);
    Refresh(*guild);
}

void GuildTopic::OnAnswerAll(Player& player, bool accept)
{
    Guild* guild = Ruled(player, Elite);
    if (!guild)
        return;
    // Enter erases from guild->applicants, so the loop walks a copy.
    const std::vector<std::int64_t> waiting = guild->applicants;
    guild->applicants.clear();
    if (accept)
        for (const std::int64_t guid : waiting)
            if (Player* applicant = m_server.FindPlayer(guid);
                applicant && !GuildOf(*applicant) && MemberCount(*guild) < guild->maxMembers)
                Enter(*guild, *applicant, Ordinary);
    OnCandidates(player);
    Refresh(*guild);
}

void GuildTopic::OnNotice(Player& player, CustomParam& args)
{
    Guild* guild = Ruled(player, Aide);
    if (!guild)
        return;
    guild->notice = args.ReadNextString();
    for (const Member& member : guild->players)
        if (const Player* other = m_server.FindPlayer(member.guid))
            SendGuild(*other, static_cast<int>(SUB_SERVERMSG_REFRESH_GUILD_NOTICE),
                      *CustomParam::Of(guild->notice));
}

void GuildTopic::OnRename(Player& player, CustomParam& args)
{
    Guild* guild = Ruled(player, Aide);
    const std::string name(Trim(args.ReadNextString()));
    if (!guild || name.empty())
        return;
    // The comparison is exact and covers all clubs, this one included, so asking for the present
    // name is also answered as taken.
    if (std::ranges::find(m_guilds, name, &Guild::name) != m_guilds.end())
        return player.Tell("guild_name_taken");
    guild->name = name;
    // Each member carries a copy of the club's name, which has to follow the new one.
    for (const Member& member : guild->players)
        if (Player* other = m_server.FindPlayer(member.guid))
            other->Set("GuildName", name);
    Refresh(*guild);
}

// A leader hands the club over first, or disbands it.
void GuildTopic::OnQuit(Player& player)
{
    Guild* guild = GuildOf(player);
    if (!guild || (player.Int("GuildPosition") == Leader && guild->players.size() > 1))
        return;
    Leave(*guild, player.Guid());
    // A club with made-up members outlives its last player. The id is captured by value because
    // guild points into the very list that is being erased from.
    if (guild->players.empty() && guild->members == 0)
        std::erase_if(m_guilds, [id = guild->id](const Guild& g) { return g.id == id; });
    else
        Refresh(*guild);
}

// One leader and one aide; a new leader takes over from the old one, who becomes an aide.
void GuildTopic::OnPosition(Player& player, CustomParam& args)
{
    Guild* guild = Ruled(player, Aide);
    const std::int64_t guid = args.ReadNextInt64();
    const int position = args.ReadNextInt32();
    // Nobody can change their own position, so a leader steps down only by naming another.
    if (!guild || position < Leader || position > Ordinary || guid == player.Guid())
        return;
    const auto target = std::ranges::find(guild->players, guid, &Member::guid);
    const int own = player.Int("GuildPosition");
    // An aide can neither touch the leader nor hand out the posts of leader or aide; only
    // positions below those are theirs to give.
    if (target == guild->players.end() || (own == Aide && (target->position == Leader || position <= Aide)))
        return;
    // The present holder steps down before the target is raised. In the other order this loop
    // would find the target in the new position and demote them at once.
    for (Member& member : guild->players)
        if (member.position == position && (position == Leader || position == Aide)) {
            member.position = position == Leader ? Aide : Ordinary;
            if (Player* other = m_server.FindPlayer(member.guid))
                other->Set("GuildPosition", member.position);
        }
    target->position = position;
    if (Player* other = m_server.FindPlayer(guid))
        other->Set("GuildPosition", position);
    // The club keeps the captain by name, so it changes along with the leader; if the new one
    // cannot be found, the old name stays.
    if (position == Leader)
        guild->captain = m_server.FindPlayer(guid) ? m_server.FindPlayer(guid)->Name() : guild->captain;
    Refresh(*guild);
}

void GuildTopic::OnDisband(Player& player)
{
    Guild* guild = Ruled(player, Leader);
    if (!guild)
        return;
    const std::int64_t id = guild->id;
    // Leave erases from guild->players, so the loop runs over a copy. Going through Leave also
    // clears the club from each member's own properties.
    for (const Member& member : std::vector<Member>(guild->players))
        Leave(*guild, member.guid);
    std::erase_if(m_guilds, [id](const Guild& g) { return g.id == id; });
}

void GuildTopic::OnRemove(Player& player, CustomParam& args)
{
    Guild* guild = Ruled(player, Aide);
    const std::int64_t guid = args.ReadNextInt64();
    // Without a club the iterator is empty and must not be compared or read; the test of guild
    // comes first below and stops that.
    const auto target =
        guild ? std::ranges::find(guild->players, guid, &Member::guid) : std::vector<Member>::iterator{};
    if (!guild || target == guild->players.end() || guid == player.Guid() ||
        (player.Int("GuildPosition") == Aide && target->position == Leader))
        return;
    Leave(*guild, guid);
    Refresh(*guild);
}

void GuildTopic::OnAutoAgree(Player& player)
{
    if (Guild* guild = Ruled(player, Leader)) {
        // The switch affects later requests to join only; those already waiting still need an
        // answer.
        guild->joinDirect = !guild->joinDirect;
        SendGuild(player, static_cast<int>(SUB_SERVERMSG_CHANGE_AUTO_AGREE_ACK),
                  *CustomParam::Of(guild->joinDirect ? 1 : 0));
    }
}

void GuildTopic::OnSignIn(Player& player)
{
    TurnDay();
    Guild* guild = GuildOf(player);
    // Yesterday's mark has to go before the test below, or it would block today's sign-in.
    ForgetOldSignIn(player);
    if (!guild || player.Int("GuildSignIn") > 0)
        return;
    player.Set("GuildSignIn", 1);
    // The day is kept beside the mark so that ForgetOldSignIn can tell later whether the mark is
    // still today's.
    player.Set("GuildSignDay", Calendar::DayIndex(m_server.Now()));
    guild->weekly += SignInPoints;
    guild->daily += SignInPoints;
    // The points count twice over, for the club's ranking and for the member's own row in the
    // list.
    for (Member& member : guild->players)
        if (member.guid == player.Guid()) {
            member.weekly += SignInPoints;
            member.daily += SignInPoints;
        }
    player.Tell("guild_signed");
    Refresh(*guild);
}

void GuildTopic::OnUpgrade(Player& player)
{
    Guild* guild = Ruled(player, Leader);
    if (!guild)
        return;
    // The price follows the level before the upgrade: going from level 3 to 4 costs 30 * 3 = 90
    // diamonds and adds 5 places.
    const int cost = UpgradeCostPerLevel * guild->level;
    if (player.Int("Diamonds") < cost)
        return player.Tell("noenoughdiamond");
    player.Increase("Diamonds", -cost);
    ++guild->level;
    guild->maxMembers += MembersPerLevel;
    SendGuild(player, static_cast<int>(SUB_SERVERMSG_ADD_LEVEL_SUCCESS), *CustomParam::Of(guild->level));
    Refresh(*guild);
}
} // namespace standin
