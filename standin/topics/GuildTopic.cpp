#include "standin/topics/GuildTopic.h"

#include "client/net/wire/SocialCommands.h"
#include "engine/base/Strings.h"
#include "standin/Player.h"
#include "standin/Server.h"
#include "standin/topics/FriendTopic.h"

#include <algorithm>

namespace standin {
namespace {

using namespace client;

constexpr int Leader = static_cast<int>(guild_pos_leader);
constexpr int Aide = static_cast<int>(guild_pos_aide);
constexpr int Elite = static_cast<int>(guild_pos_elite);
constexpr int Ordinary = static_cast<int>(guild_pos_member);
constexpr int SignInPoints = 10;
// The ids of the made-up clubs' members lie beyond the players'.
constexpr std::int64_t PaperMemberGuid = 9'000'000'000;
constexpr int MembersPerLevel = 5;
constexpr int UpgradeCostPerLevel = 30;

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

constexpr const char* Applicants[] = {"Ivy", "Jonas"};

void Send(const Player& player, int sub, CustomParam args = {})
{
    CustomParam all;
    all.Add(sub);
    all.AddVarlist(args);
    player.Send(SERVER_CUSTOMMSG_GUILD, all);
}

} // namespace

GuildTopic::GuildTopic(Server& server) : Topic(server)
{
    Property("GuildGuid", SC_TYPE_QWORD, Saved);
    Property("GuildPosition", SC_TYPE_DWORD, Saved);
    Property("GuildName", SC_TYPE_STRING, Saved);
    Property("GuildSignIn", SC_TYPE_DWORD, Saved);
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
    int icon = 0;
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
                            .joinDirect = club.joinDirect});
    for (const char* name : Applicants)
        if (!m_server.FindPlayer(name))
            m_server.AddBot(name, 1).Set("Level", 9);
}

// A club that is gone, as after a restart, is left.
void GuildTopic::OnLogin(Player& player)
{
    if (player.Long("GuildGuid") > 0 && !GuildOf(player)) {
        player.Set("GuildGuid", std::int64_t{0});
        player.Set("GuildPosition", 0);
        player.Set("GuildName", std::string());
    }
}

GuildTopic::Guild* GuildTopic::Find(std::int64_t id)
{
    const auto found = std::ranges::find(m_guilds, id, &Guild::id);
    return found == m_guilds.end() ? nullptr : &*found;
}

GuildTopic::Guild* GuildTopic::GuildOf(const Player& player)
{
    Guild* guild = Find(player.Long("GuildGuid"));
    return guild && std::ranges::find(guild->players, player.Guid(), &Member::guid) != guild->players.end()
               ? guild
               : nullptr;
}

GuildTopic::Guild* GuildTopic::Ruled(Player& player, int lowestPosition)
{
    Guild* guild = GuildOf(player);
    const int position = player.Int("GuildPosition");
    return guild && position >= Leader && position <= lowestPosition ? guild : nullptr;
}

int GuildTopic::MemberCount(const Guild& guild) const
{
    return guild.members + static_cast<int>(guild.players.size());
}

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
    args.Add(total);
    args.Add(0);
    args.Add(0);
    for (const Guild* guild : guilds)
        AddValues(args, *guild);
    Send(player, sub, args);
}

void GuildTopic::Enter(Guild& guild, Player& player, int position)
{
    guild.players.push_back({player.Guid(), position});
    std::erase(guild.applicants, player.Guid());
    player.Set("GuildName", guild.name);
    player.Set("GuildPosition", position);
    player.Set("GuildSignIn", 0);
    player.Set("GuildGuid", guild.id);
}

void GuildTopic::Leave(Guild& guild, std::int64_t guid)
{
    std::erase_if(guild.players, [guid](const Member& member) { return member.guid == guid; });
    if (Player* player = m_server.FindPlayer(guid)) {
        player->Set("GuildPosition", 0);
        player->Set("GuildName", std::string());
        player->Set("GuildGuid", std::int64_t{0});
    }
}

void GuildTopic::Refresh(const Guild& guild) const
{
    for (const Member& member : guild.players)
        if (const Player* player = m_server.FindPlayer(member.guid)) {
            Send(*player, static_cast<int>(SUB_SERVERMSG_REQ_BASIC_GUILD_INFO));
            Send(*player, static_cast<int>(SUB_SERVERMSG_REQ_REFRESH_MEMBER_LIST));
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
    player.Increase("Diamonds", -FoundingCost);
    Guild& guild = m_guilds.emplace_back(Guild{
        .id = ++m_lastId, .name = name, .icon = "guild_icon_3", .captain = player.Name(), .notice = notice});
    Enter(guild, player, Leader);
    const std::int64_t id = guild.id;
    m_server.After(1, [this, id] {
        Guild* founded = Find(id);
        if (!founded)
            return;
        for (const char* name : Applicants)
            if (const Player* bot = m_server.FindPlayer(name))
                founded->applicants.push_back(bot->Guid());
        for (const Member& member : founded->players)
            if (const Player* ruler = m_server.FindPlayer(member.guid); ruler && member.position <= Elite)
                Send(*ruler, static_cast<int>(SUB_SERVERMSG_REFRESH_CANDIDATE_LIST_NUM),
                     *CustomParam::Of(static_cast<int>(founded->applicants.size())));
    });
}

// Ranked by weekly activity. The total is what can be paged, so the client never waits for a page that
// cannot come.
void GuildTopic::OnRankList(Player& player, CustomParam& args)
{
    const int front = std::max(args.ReadNextInt32(), 0);
    const int end = args.ReadNextInt32();
    std::vector<const Guild*> ranked;
    for (const Guild& guild : m_guilds)
        ranked.push_back(&guild);
    std::ranges::stable_sort(ranked, std::ranges::greater{}, &Guild::weekly);
    std::vector<const Guild*> page;
    for (int i = front; i <= end && i < static_cast<int>(ranked.size()); ++i)
        page.push_back(ranked[i]);
    SendPage(player, static_cast<int>(SUB_SERVERMSG_REFRESH_GUILD_LIST), page,
             static_cast<int>(ranked.size()));
}

void GuildTopic::OnSearch(Player& player, CustomParam& args)
{
    const std::string text = ToLower(Trim(args.ReadNextString()));
    std::vector<const Guild*> found;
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
    if (MemberCount(*guild) >= guild->maxMembers)
        return player.Tell("guild_full");
    if (guild->joinDirect) {
        Enter(*guild, player, Ordinary);
        Refresh(*guild);
        return player.Tell("guild_joined");
    }
    if (std::ranges::find(guild->applicants, player.Guid()) == guild->applicants.end())
        guild->applicants.push_back(player.Guid());
    player.Tell("guild_applied");
}

void GuildTopic::OnBasicInfo(Player& player)
{
    if (const Guild* guild = GuildOf(player)) {
        CustomParam args;
        AddValues(args, *guild);
        Send(player, static_cast<int>(SUB_SERVERMSG_BASIC_GUILD_INFO), args);
    }
}

void GuildTopic::OnMembers(Player& player)
{
    const Guild* guild = GuildOf(player);
    if (!guild)
        return;
    CustomParam args;
    args.Add(static_cast<int>(guild->players.size()));
    for (const Member& member : guild->players) {
        const Player* other = m_server.FindPlayer(member.guid);
        if (!other)
            continue;
        args.Add(other->Name());
        args.Add(other->Guid());
        args.Add(other->Int("RoleKey"));
        args.Add(m_server.GetTopic<FriendTopic>().HeadOf(*other));
        args.Add(other->Int("Level"));
        args.Add(member.position);
        args.Add(member.weekly);
        args.Add(member.daily);
        args.Add(m_server.GetTopic<FriendTopic>().PresenceOf(*other));
        args.Add(0.0);
    }
    // The made-up members, the captain first, so that the list holds as many as the club says it has.
    for (int i = 0; i < guild->members; ++i) {
        args.Add(i == 0 ? guild->captain : fmt::format("{} {}", guild->name, i + 1));
        args.Add(PaperMemberGuid + guild->id * 1'000'000 + i * 10'000);
        args.Add(1);
        args.Add(std::string("role_model_1"));
        args.Add(1 + (guild->weekly + i * 7) % 30);
        args.Add(i == 0 ? Leader : Ordinary);
        args.Add(guild->weekly / guild->members);
        args.Add(guild->daily / guild->members);
        args.Add(i % 3 == 0 ? 1 : 0);
        args.Add(0.0);
    }
    Send(player, static_cast<int>(SUB_SERVERMSG_REFRESH_MEMBER_LIST), args);
}

void GuildTopic::OnCandidateNum(Player& player)
{
    if (const Guild* guild = GuildOf(player))
        Send(player, static_cast<int>(SUB_SERVERMSG_REFRESH_CANDIDATE_LIST_NUM),
             *CustomParam::Of(static_cast<int>(guild->applicants.size())));
}

void GuildTopic::OnCandidates(Player& player)
{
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
    Send(player, static_cast<int>(SUB_SERVERMSG_REFRESH_CANDIDATE_LIST), args);
}

void GuildTopic::OnAnswer(Player& player, CustomParam& args, bool accept)
{
    Guild* guild = Ruled(player, Elite);
    const std::int64_t guid = args.ReadNextInt64();
    if (!guild || std::ranges::find(guild->applicants, guid) == guild->applicants.end())
        return;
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
            Send(*other, static_cast<int>(SUB_SERVERMSG_REFRESH_GUILD_NOTICE),
                 *CustomParam::Of(guild->notice));
}

void GuildTopic::OnRename(Player& player, CustomParam& args)
{
    Guild* guild = Ruled(player, Aide);
    const std::string name(Trim(args.ReadNextString()));
    if (!guild || name.empty())
        return;
    if (std::ranges::find(m_guilds, name, &Guild::name) != m_guilds.end())
        return player.Tell("guild_name_taken");
    guild->name = name;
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
    if (!guild || position < Leader || position > Ordinary || guid == player.Guid())
        return;
    const auto target = std::ranges::find(guild->players, guid, &Member::guid);
    const int own = player.Int("GuildPosition");
    if (target == guild->players.end() || (own == Aide && (target->position == Leader || position <= Aide)))
        return;
    for (Member& member : guild->players)
        if (member.position == position && (position == Leader || position == Aide)) {
            member.position = position == Leader ? Aide : Ordinary;
            if (Player* other = m_server.FindPlayer(member.guid))
                other->Set("GuildPosition", member.position);
        }
    target->position = position;
    if (Player* other = m_server.FindPlayer(guid))
        other->Set("GuildPosition", position);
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
    for (const Member& member : std::vector<Member>(guild->players))
        Leave(*guild, member.guid);
    std::erase_if(m_guilds, [id](const Guild& g) { return g.id == id; });
}

void GuildTopic::OnRemove(Player& player, CustomParam& args)
{
    Guild* guild = Ruled(player, Aide);
    const std::int64_t guid = args.ReadNextInt64();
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
        guild->joinDirect = !guild->joinDirect;
        Send(player, static_cast<int>(SUB_SERVERMSG_CHANGE_AUTO_AGREE_ACK),
             *CustomParam::Of(guild->joinDirect ? 1 : 0));
    }
}

void GuildTopic::OnSignIn(Player& player)
{
    Guild* guild = GuildOf(player);
    if (!guild || player.Int("GuildSignIn") > 0)
        return;
    player.Set("GuildSignIn", 1);
    guild->weekly += SignInPoints;
    guild->daily += SignInPoints;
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
    const int cost = UpgradeCostPerLevel * guild->level;
    if (player.Int("Diamonds") < cost)
        return player.Tell("noenoughdiamond");
    player.Increase("Diamonds", -cost);
    ++guild->level;
    guild->maxMembers += MembersPerLevel;
    Send(player, static_cast<int>(SUB_SERVERMSG_ADD_LEVEL_SUCCESS), *CustomParam::Of(guild->level));
    Refresh(*guild);
}

} // namespace standin
