/*
 * Keeps the waiting queues of both kinds in one map by number, and turns client requests into
 * changes of that map and replies to the members. Commands of both kinds meet in OnCommand, while
 * invitations reach Join through OnInvite or OnAnswer. The first member is the leader, so the
 * order of members decides who may start and kick. A start only marks the queue and sets a timer;
 * BeginMatch then removes the queue and hands its online members to MatchTopic. Timers and
 * invitations hold a queue's number, not a pointer, because the queue may be gone when they are
 * used.
 */
#include "standin/topics/QueueTopic.h"

#include "client/net/wire/MatchCommands.h"
#include "client/net/wire/SocialCommands.h"
#include "standin/Player.h"
#include "standin/Server.h"
#include "standin/topics/ChatTopic.h"
#include "standin/topics/RoomTopic.h"

#include <algorithm>
#include <ctime>

namespace standin {
namespace {

using Kind = QueueTopic::Kind;

constexpr std::string_view TeamID = "TeamID";

// The sub-commands are the same numbers in both queues.
constexpr int CreateCommand = 1;
constexpr int QuitCommand = 3;
constexpr int RefreshCommand = 5;
constexpr int StartCommand = 7;
constexpr int KickCommand = 8;

// These stand first in every reply. Both kinds share the numbers, so the message id from ReplyOf
// is what tells the client which queue is meant.
constexpr int MembersReply = 1;
constexpr int BasicReply = 2;
constexpr int NoticeReply = 4;
constexpr int WaitingReply = 7;

SERVER_CUSTOM_MESSAGE_ENUM ReplyOf(Kind kind)
{
    return kind == Kind::Team ? SERVER_CUSTOMMSG_TEAM : SERVER_CUSTOMMSG_CLONING;
}

// Room invitations come in on the same messages and give nullopt here, so OnInvite and OnAnswer do
// nothing with them and RoomTopic does.
std::optional<Kind> KindOfInvitation(int invitation)
{
    if (invitation == static_cast<int>(client::E_INVITE_TYPE_TEAM))
        return Kind::Team;
    if (invitation == static_cast<int>(client::E_INVITE_TYPE_CLONING))
        return Kind::Clone;
    return std::nullopt;
}

// The hour of the machine's own zone, which is the client's too on loopback.
int LocalHour(std::int64_t now)
{
    // Now() counts milliseconds and time_t seconds. localtime_r fills the struct given to it
    // instead of a buffer shared by the whole process.
    const std::time_t seconds = static_cast<std::time_t>(now / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    return local.tm_hour;
}

} // namespace

QueueTopic::QueueTopic(Server& server) : Topic(server)
{
    Property(std::string(TeamID), SC_TYPE_QWORD);
    Property("Level", SC_TYPE_DWORD, Saved, 1);
    On(CLIENT_CUSTOMMSG_TEAM, &QueueTopic::OnTeam);
    On(CLIENT_CUSTOMMSG_CLONING, &QueueTopic::OnClone);
    // RoomTopic listens to these three messages as well, so each handler must check that the
    // invitation type or chat channel belongs to a queue.
    On(CLIENT_CUSTOMMSG_REQUEST, &QueueTopic::OnInvite);
    On(CLIENT_CUSTOMMSG_REQUEST_ANSWER, &QueueTopic::OnAnswer);
    On(CLIENT_CUSTOMMSG_CHAT, &QueueTopic::OnChat);
    // One who goes into a room leaves the queue first; the room's topic comes after this one.
    On(CLIENT_CUSTOMMSG_ROOM, SUB_CUSTOMMSG_CREATE_ROOM, &QueueTopic::Leave);
    On(CLIENT_CUSTOMMSG_ROOM, SUB_CUSTOMMSG_JOIN_ROOM, &QueueTopic::Leave);
}

// A player is in one queue at most, since Join and the callers of Open run Leave first, so the
// first hit is the answer.
const QueueTopic::Queue* QueueTopic::QueueOf(const Player& player) const
{
    for (const auto& [number, queue] : m_queues)
        if (std::ranges::find(queue.members, player.Guid()) != queue.members.end())
            return &queue;
    return nullptr;
}

QueueTopic::Queue* QueueTopic::Find(const Player& player)
{
    return const_cast<Queue*>(QueueOf(player));
}

QueueTopic::Queue* QueueTopic::Find(int number)
{
    const auto found = m_queues.find(number);
    return found == m_queues.end() ? nullptr : &found->second;
}

bool QueueTopic::IsCloneOpen(const Player& player) const
{
    const int hour = LocalHour(m_server.Now());
    // The last hour counts in full: with 19 and 20 the queue is open from 19:00 to 20:59.
    return player.Int("Level") >= LockLevel && hour >= CloneFirstHour && hour <= CloneLastHour;
}

std::vector<Player*> QueueTopic::Members(const Queue& queue) const
{
    return m_server.FindPlayers(queue.members);
}

void QueueTopic::Send(const Queue& queue, const Player& to, const CustomParam& args) const
{
    to.Send(ReplyOf(queue.kind), args);
}

void QueueTopic::SendBasicInfo(const Queue& queue, const Player& to) const
{
    // front() needs a member, which holds because Leave erases a queue as soon as it is empty.
    const Player* leader = m_server.FindPlayer(queue.members.front());
    if (!leader)
        return;
    CustomParam args;
    // The order is the wire format. When a second player joins queue 7, the fields are 2, 7, 2, 3
    // and then the leader's own.
    args.Add(BasicReply);
    args.Add(queue.number);
    args.Add(static_cast<int>(queue.members.size()));
    args.Add(Places);
    m_server.GetTopic<RoomTopic>().AddMember(args, *leader, true);
    Send(queue, to, args);
}

void QueueTopic::SendMembers(const Queue& queue, const Player& to) const
{
    CustomParam args;
    args.Add(MembersReply);
    args.Add(queue.number);
    // AddMember writes six fields for each member. The leader is told apart by position alone, as
    // no flag for it is stored.
    for (const Player* member : Members(queue))
        m_server.GetTopic<RoomTopic>().AddMember(args, *member, member->Guid() == queue.members.front());
    Send(queue, to, args);
}

void QueueTopic::NoticeChange(const Queue& queue) const
{
    // The notice carries no data: each client answers with RefreshCommand, and SendMembers then
    // sends it the list.
    for (const Player* member : Members(queue))
        Send(queue, *member, *CustomParam::Of(NoticeReply));
}

void QueueTopic::OnTeam(Player& player, CustomParam& args)
{
    // Reading the sub-command here leaves args at the next field, where KickCommand finds the role
    // id.
    OnCommand(player, Kind::Team, args.ReadNextInt32(), args);
}

void QueueTopic::OnClone(Player& player, CustomParam& args)
{
    OnCommand(player, Kind::Clone, args.ReadNextInt32(), args);
}

void QueueTopic::OnCommand(Player& player, Kind kind, int command, CustomParam& args)
{
    // Creating comes before the lookup because it is the one command that a player in no queue may
    // give.
    if (command == CreateCommand)
        return Create(player, kind);
    Queue* queue = Find(player);
    // A request about the other queue than the player's is stale.
    if (!queue || queue->kind != kind)
        return;
    switch (command) {
    case QuitCommand: return Leave(player);
    case RefreshCommand: return SendMembers(*queue, player);
    case StartCommand: return StartMatch(player);
    case KickCommand: return Kick(player, args.ReadNextInt64());
    default: return;
    }
}

void QueueTopic::Create(Player& player, Kind kind)
{
    if (kind == Kind::Clone && !IsCloneOpen(player))
        return player.Tell("clone_locked");
    // Asking again shows the queue that the player is in.
    if (const Queue* queue = Find(player); queue && queue->kind == kind && !queue->starting)
        return SendBasicInfo(*queue, player);
    // A queue of the other kind, or one that is already starting, is left before the new one
    // opens.
    Leave(player);
    LeaveRoom(player);
    SendBasicInfo(Open(player, kind), player);
}

QueueTopic::Queue& QueueTopic::Open(Player& leader, Kind kind)
{
    // Counting up first makes the first queue number 1, so 0 in TeamID can mean no queue. Numbers
    // are not used again, so an old timer or invitation cannot hit a newer queue.
    Queue& queue = m_queues[++m_lastNumber];
    queue.kind = kind;
    queue.number = m_lastNumber;
    queue.members = {leader.Guid()};
    leader.Set(TeamID, static_cast<std::int64_t>(queue.number));
    return queue;
}

bool QueueTopic::Join(Player& player, int number)
{
    Queue* queue = Find(number);
    if (!queue || queue->starting || static_cast<int>(queue->members.size()) >= Places)
        return false;
    // This must come before Leave, which would take the player out of this very queue and, if they
    // were alone in it, erase what the pointer refers to.
    if (std::ranges::find(queue->members, player.Guid()) != queue->members.end())
        return true;
    // Bots are let in whatever their level and the hour; a person is checked again here, as the
    // queue may have closed since the invitation.
    if (queue->kind == Kind::Clone && !player.IsBot() && !IsCloneOpen(player))
        return false;
    // Leave may erase the player's former queue, but erasing from a std::map keeps pointers to its
    // other entries valid, so queue can still be used below.
    Leave(player);
    LeaveRoom(player);
    queue->members.push_back(player.Guid());
    player.Set(TeamID, static_cast<std::int64_t>(number));
    // The joiner's window opens with the leader alone; the notice has it fetch everyone.
    SendBasicInfo(*queue, player);
    NoticeChange(*queue);
    return true;
}

// As the player's own request would, so that the room tells its other members.
void QueueTopic::LeaveRoom(Player& player)
{
    if (!m_server.GetTopic<RoomTopic>().RoomOf(player))
        return;
    // This topic listens to creating and joining a room but not to quitting one, so the dispatch
    // does not come back into Leave.
    m_server.Dispatch(player, *CustomParam::Of(static_cast<int>(CLIENT_CUSTOMMSG_ROOM),
                                               static_cast<int>(SUB_CUSTOMMSG_QUIT_ROOM)));
}

void QueueTopic::Leave(Player& player)
{
    Queue* queue = Find(player);
    if (!queue)
        return;
    // When the leader goes, the next member moves to the front and leads from then on, even in a
    // queue that is starting.
    std::erase(queue->members, player.Guid());
    player.Set(TeamID, std::int64_t{0});
    if (queue->members.empty()) {
        m_queues.erase(queue->number);
        return;
    }
    NoticeChange(*queue);
}

void QueueTopic::Kick(Player& leader, std::int64_t guid)
{
    Queue* queue = Find(leader);
    if (!queue || queue->members.front() != leader.Guid() || guid == leader.Guid() || queue->starting)
        return;
    // The target must be in the leader's own queue, or a leader could empty other people's queues
    // by role id.
    if (Player* member = m_server.FindPlayer(guid); member && QueueOf(*member) == queue) {
        Leave(*member);
        member->Tell("queue_kicked");
    }
}

void QueueTopic::StartMatch(Player& leader)
{
    Queue* queue = Find(leader);
    if (!queue || queue->members.front() != leader.Guid() || queue->starting)
        return;
    // From here on Join, Kick and a second start are refused, but members may still leave before
    // the timer fires.
    queue->starting = true;
    for (const Player* member : Members(*queue))
        Send(*queue, *member, *CustomParam::Of(WaitingReply));
    m_server.After(StartDelay, [this, number = queue->number] { BeginMatch(number); });
}

void QueueTopic::BeginMatch(int number)
{
    const Queue* queue = Find(number);
    // Everyone left during the delay, and Leave has erased the queue.
    if (!queue)
        return;
    // A copy, so that the template serves the next match too. The fields set here override
    // whatever it holds.
    MatchSetup setup = matchTemplate;
    setup.players.clear();
    setup.roomId = 0;
    setup.together = true;
    setup.mode = queue->kind == Kind::Clone ? HIDING_CAT_MODE_CLONING : HIDING_CAT_MODE_TYPICAL;
    for (Player* member : Members(*queue))
        if (member->IsOnline()) {
            member->Set(TeamID, std::int64_t{0});
            setup.players.push_back(member);
        }
    // Only after the loop, which still reads the members through queue. The number is passed by
    // value and stays usable.
    m_queues.erase(number);
    if (!setup.players.empty())
        m_server.GetTopic<MatchTopic>().Start(std::move(setup));
}

// A friend invited into the queue: a bot comes at once, a person once the invitation is accepted.
void QueueTopic::OnInvite(Player& player, CustomParam& args)
{
    const std::optional<Kind> kind = KindOfInvitation(args.ReadNextInt32());
    args.ReadNextInt32();
    Player* other = m_server.FindPlayer(args.ReadNextInt64());
    const Queue* queue = Find(player);
    if (!kind || !other || other == &player || !queue || queue->kind != *kind)
        return;
    if (other->IsBot())
        Join(*other, queue->number);
    else
        m_invitations[{other->Guid(), player.Guid()}] = queue->number;
}

void QueueTopic::OnAnswer(Player& player, CustomParam& args)
{
    const std::optional<Kind> kind = KindOfInvitation(args.ReadNextInt32());
    args.ReadNextInt32();
    const std::int64_t sender = args.ReadNextInt64();
    const bool accepted = args.ReadNextInt32() == 1;
    if (!kind)
        return;
    // The key is the invited role and then the inviter, so the one who answers comes first here
    // while OnInvite puts its own player second.
    const auto found = m_invitations.find({player.Guid(), sender});
    // A refused invitation is spent too.
    if (!accepted) {
        if (found != m_invitations.end())
            m_invitations.erase(found);
        return;
    }
    if (found == m_invitations.end()) {
        // A bot's invitation, which the console makes: the bot leads a queue of its own.
        if (Player* bot = m_server.FindPlayer(sender); bot && bot->IsBot())
            JoinBot(player, *bot, *kind);
        return;
    }
    // Taken out before the erase, which makes found invalid. The invitation is spent even if
    // joining then fails.
    const int number = found->second;
    m_invitations.erase(found);
    const Queue* queue = Find(number);
    if (!queue || queue->kind != *kind || !Join(player, number))
        player.Tell("queue_closed");
}

void QueueTopic::JoinBot(Player& player, Player& bot, Kind kind)
{
    if (kind == Kind::Clone && !IsCloneOpen(player))
        return player.Tell("clone_locked");
    const Queue* queue = Find(bot);
    // Open wants a leader who is in no queue, so a bot that waits in an unsuitable one leaves it
    // first.
    if (!queue || queue->kind != kind || queue->starting) {
        Leave(bot);
        queue = &Open(bot, kind);
    }
    const int number = queue->number;
    if (!Join(player, number))
        return player.Tell("queue_closed");
    // The bot starts once the guest has had a look around.
    m_server.After(BotStartDelay, [this, number, guid = bot.Guid()] {
        const Queue* led = Find(number);
        if (Player* leader = m_server.FindPlayer(guid); led && leader && led->members.front() == guid)
            StartMatch(*leader);
    });
}

// The chat topic has echoed the line to its speaker; the other members hear it here.
void QueueTopic::OnChat(Player& player, CustomParam& args)
{
    const auto channel = static_cast<ClientChat_ChildMsg>(args.ReadNextInt32());
    args.ReadNextInt32();
    const std::string text = args.ReadNextString();
    const Queue* queue = QueueOf(player);
    // A line on the other queue's channel is dropped, so a team member's clone chat reaches nobody
    // from here.
    if (!queue || channel != (queue->kind == Kind::Team ? CHATTYPE_TEAM : CHATTYPE_CLONING))
        return;
    std::vector<Player*> others = Members(*queue);
    std::erase(others, &player);
    m_server.GetTopic<ChatTopic>().Relay(player, channel, text, others);
}

void QueueTopic::OnLogout(Player& player)
{
    // Passes the lead on or erases the queue, so that a player who has gone does not hold a place.
    Leave(player);
}

} // namespace standin
