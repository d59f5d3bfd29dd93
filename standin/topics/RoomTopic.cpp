#include "standin/topics/RoomTopic.h"

#include "client/config/SceneTables.h"
#include "client/config/SceneTypes.h"
#include "client/net/wire/SocialCommands.h"
#include "standin/Player.h"
#include "standin/Server.h"
#include "standin/match/MatchTopic.h"
#include "standin/topics/ChatTopic.h"
#include "standin/topics/FriendTopic.h"

#include <algorithm>

namespace standin {
namespace {

constexpr std::string_view RoomId = "RoomID";
constexpr int LeaderPost = 1;
constexpr int MemberPost = 2;

} // namespace

RoomTopic::RoomTopic(Server& server) : Topic(server)
{
    Property(std::string(RoomId), SC_TYPE_QWORD);
    On(CLIENT_CUSTOMMSG_ROOM, SUB_CUSTOMMSG_CREATE_ROOM, &RoomTopic::OnCreate);
    On(CLIENT_CUSTOMMSG_ROOM, SUB_CUSTOMMSG_JOIN_ROOM, &RoomTopic::OnJoin);
    On(CLIENT_CUSTOMMSG_ROOM, SUB_CUSTOMMSG_QUIT_ROOM, &RoomTopic::Leave);
    On(CLIENT_CUSTOMMSG_ROOM, SUB_CUSTOMMSG_CHOOSE_MAP, &RoomTopic::OnChooseMap);
    On(CLIENT_CUSTOMMSG_ROOM, SUB_CUSTOMMSG_REFRESH_MEMBER_LIST, [this](Player& player) {
        if (const Room* room = Find(player))
            SendMembers(*room, player);
    });
    On(CLIENT_CUSTOMMSG_ROOM, SUB_CUSTOMMSG_START_THE_GAME, &RoomTopic::OnStartGame);
    On(CLIENT_CUSTOMMSG_ROOM, SUB_CUSTOMMSG_KICK_OUT_MEMBER, &RoomTopic::OnKick);
    On(CLIENT_CUSTOMMSG_ROOM, SUB_CUSTOMMSG_CHOOSE_MODE, &RoomTopic::OnChooseMode);
    On(CLIENT_CUSTOMMSG_CHAT, &RoomTopic::OnChat);
    On(CLIENT_CUSTOMMSG_REQUEST, &RoomTopic::OnInvite);
    On(CLIENT_CUSTOMMSG_REQUEST_ANSWER, &RoomTopic::OnAnswer);
}

const RoomTopic::Room* RoomTopic::FindRoom(std::int64_t number) const
{
    return FindNumber(number);
}

RoomTopic::Room* RoomTopic::Find(const Player& player) const
{
    for (const Room& room : m_rooms)
        if (std::ranges::find(room.members, player.Guid()) != room.members.end())
            return const_cast<Room*>(&room);
    return nullptr;
}

RoomTopic::Room* RoomTopic::FindNumber(std::int64_t number) const
{
    const auto found = std::ranges::find(m_rooms, number, &Room::number);
    return found == m_rooms.end() ? nullptr : const_cast<Room*>(&*found);
}

std::vector<Player*> RoomTopic::Members(const Room& room) const
{
    return m_server.FindPlayers(room.members);
}

bool RoomTopic::IsLeader(const Room& room, const Player& player) const
{
    return !room.members.empty() && room.members.front() == player.Guid();
}

void RoomTopic::OnCreate(Player& player, CustomParam& args)
{
    const int mode = args.GetInt(3);
    Create(player, args.GetInt(2),
           mode == static_cast<int>(HIDING_CAT_MODE_CLONING) ? HIDING_CAT_MODE_CLONING
                                                             : HIDING_CAT_MODE_TYPICAL);
}

RoomTopic::Room& RoomTopic::Create(Player& leader, int sceneId, Client_Room_Mode mode)
{
    Leave(leader);
    std::int64_t number = 0;
    do
        number = m_server.RandomInt(1000, 10000);
    while (FindNumber(number));
    Room& room = m_rooms.emplace_back(Room{number, sceneId, mode, {leader.Guid()}});
    leader.Set(RoomId, number);
    SendBasicInfo(room, leader);
    return room;
}

void RoomTopic::OnJoin(Player& player, CustomParam& args)
{
    Room* room = FindNumber(args.GetLong(2));
    if (!room)
        return player.Tell("room_not_found");
    Join(*room, player);
}

// A joiner's panel knows only the leader until it asks for the list, which the notice makes it do.
void RoomTopic::Join(Room& room, Player& player)
{
    if (Find(player) != &room) {
        if (room.members.size() >= MaxMembers)
            return player.Tell("room_full");
        Leave(player);
        room.members.push_back(player.Guid());
        player.Set(RoomId, room.number);
    }
    SendBasicInfo(room, player);
    NoticeMembers(room);
}

void RoomTopic::Leave(Player& player)
{
    Room* room = Find(player);
    if (!room)
        return;
    Remove(*room, player);
    PutAPersonInTheLead(*room);
    const bool anyPerson =
        std::ranges::any_of(Members(*room), [](const Player* member) { return !member->IsBot(); });
    if (!anyPerson) {
        for (Player* bot : Members(*room))
            bot->Set(RoomId, std::int64_t{0});
        const std::int64_t number = room->number;
        std::erase_if(m_rooms, [number](const Room& gone) { return gone.number == number; });
        return;
    }
    NoticeMembers(*room);
}

// Bots cannot start a match: one that made a room for an invitation, or would follow a leader who left, lets
// the first person lead.
void RoomTopic::PutAPersonInTheLead(Room& room) const
{
    const auto person = std::ranges::find_if(room.members, [this](std::int64_t guid) {
        const Player* member = m_server.FindPlayer(guid);
        return member && !member->IsBot();
    });
    if (person != room.members.end())
        std::rotate(room.members.begin(), person, person + 1);
}

void RoomTopic::Remove(Room& room, Player& player)
{
    std::erase(room.members, player.Guid());
    player.Set(RoomId, std::int64_t{0});
}

// Only the leader's choice counts, and it is passed on to everyone else.
void RoomTopic::OnChooseMap(Player& player, CustomParam& args)
{
    Room* room = Find(player);
    const int sceneId = args.GetInt(2);
    const SceneListCfg* scene = m_server.GetTables().Get<SceneListCfgLoader>().GetConfig(sceneId);
    if (!room || !IsLeader(*room, player) || !scene || scene->SceneType != SceneTypes::Combat ||
        sceneId == room->sceneId)
        return;
    room->sceneId = sceneId;
    for (const Player* member : Members(*room))
        if (member != &player)
            member->Send(SERVER_CUSTOMMSG_ROOM, static_cast<int>(SUB_SERVERMSG_REFRESH_ROOM_MAP), sceneId);
}

// Every panel answers a change of its mode with a request for that mode, so a request that changes nothing is
// dropped, and a member's is answered with the room's own mode, which its panel then asks for in vain.
void RoomTopic::OnChooseMode(Player& player, CustomParam& args)
{
    Room* room = Find(player);
    const int mode = args.GetInt(2);
    if (!room || mode == static_cast<int>(room->mode))
        return;
    if (!IsLeader(*room, player))
        return player.Send(SERVER_CUSTOMMSG_ROOM, static_cast<int>(SUB_SERVERMSG_REFRESH_ROOM_MODE),
                           static_cast<int>(room->mode));
    if (mode != static_cast<int>(HIDING_CAT_MODE_TYPICAL) &&
        mode != static_cast<int>(HIDING_CAT_MODE_CLONING))
        return;
    room->mode = static_cast<Client_Room_Mode>(mode);
    for (const Player* member : Members(*room))
        if (member != &player)
            member->Send(SERVER_CUSTOMMSG_ROOM, static_cast<int>(SUB_SERVERMSG_REFRESH_ROOM_MODE), mode);
}

void RoomTopic::OnKick(Player& player, CustomParam& args)
{
    Room* room = Find(player);
    Player* target = m_server.FindPlayer(args.GetLong(2));
    if (!room || !target || target == &player || !IsLeader(*room, player) || Find(*target) != room)
        return;
    Remove(*room, *target);
    target->Tell("room_kicked");
    NoticeMembers(*room);
}

// Its people and bots go into a match of their own, which fills up with more bots. The room waits for them,
// and each person finds it again on coming back to the lobby, as a player of such a room expects.
void RoomTopic::OnStartGame(Player& player)
{
    Room* room = Find(player);
    if (!room || !IsLeader(*room, player))
        return;
    MatchSetup setup{.players = Members(*room),
                     .sceneId = room->sceneId,
                     .mode = room->mode,
                     .roomId = room->number,
                     .size = MaxMembers};
    room->away.clear();
    for (Player* member : setup.players) {
        member->Set(RoomId, std::int64_t{0});
        member->Send(SERVER_CUSTOMMSG_ROOM,
                     static_cast<int>(ServerRoom_ChildMsg::SUB_SERVERMSG_WAITING_START));
        if (!member->IsBot())
            room->away.push_back(member->Guid());
    }
    m_server.GetTopic<MatchTopic>().Start(std::move(setup));
}

void RoomTopic::OnReady(Player& player)
{
    const SceneListCfg* scene =
        player.GetStage()
            ? m_server.GetTables().Get<SceneListCfgLoader>().GetConfig(player.GetStage()->SceneId())
            : nullptr;
    Room* room = Find(player);
    if (!scene || scene->SceneType != SceneTypes::Lobby || !room ||
        std::erase(room->away, player.Guid()) == 0)
        return;
    player.Set(RoomId, room->number);
    // The lobby's panels open after the stage has loaded, and the room opens from the lobby's panel.
    m_server.After(ReturnDelay, [this, number = room->number, guid = player.Guid()] {
        const Room* again = FindNumber(number);
        const Player* back = m_server.FindPlayer(guid);
        if (!again || !back || Find(*back) != again)
            return;
        SendBasicInfo(*again, *back);
        NoticeMembers(*again);
    });
}

// The chat topic has already echoed the line to its speaker.
void RoomTopic::OnChat(Player& player, CustomParam& args)
{
    const Room* room = Find(player);
    if (!room || static_cast<ClientChat_ChildMsg>(args.GetInt(1)) != CHATTYPE_ROOM)
        return;
    std::vector<Player*> others = Members(*room);
    std::erase(others, &player);
    m_server.GetTopic<ChatTopic>().Relay(player, CHATTYPE_ROOM, args.GetString(3), others);
}

// A bot that is invited comes at once; a person gets the invitation from the invitation topic.
void RoomTopic::OnInvite(Player& player, CustomParam& args)
{
    Room* room = Find(player);
    Player* other = m_server.FindPlayer(args.GetLong(3));
    if (room && other && other->IsBot() && args.GetInt(1) == static_cast<int>(E_INVITE_TYPE_ROOM))
        Join(*room, *other);
}

// A bot's invitation opens a room that the bot leads, as the one who invites does, and starts once the guest
// has had a look around.
void RoomTopic::OnAnswer(Player& player, CustomParam& args)
{
    Player* sender = m_server.FindPlayer(args.GetLong(3));
    if (args.GetInt(1) != static_cast<int>(E_INVITE_TYPE_ROOM) || args.GetInt(4) != 1 || !sender)
        return;
    Room* room = Find(*sender);
    if (!room && sender->IsBot())
        room = &Create(*sender, 0, HIDING_CAT_MODE_TYPICAL);
    if (!room)
        return player.Tell("room_not_found");
    Join(*room, player);
    if (!sender->IsBot())
        return;
    m_server.After(BotStartDelay, [this, number = room->number, bot = sender->Guid()] {
        const Room* led = FindNumber(number);
        if (Player* leader = m_server.FindPlayer(bot); led && leader && led->members.front() == bot)
            OnStartGame(*leader);
    });
}

void RoomTopic::SendBasicInfo(const Room& room, const Player& to) const
{
    const Player* leader = m_server.FindPlayer(room.members.front());
    if (!leader)
        return;
    CustomParam info;
    info.Add(static_cast<int>(SUB_SERVERMSG_BASIC_ROOM_INFO));
    info.Add(room.number);
    info.Add(room.sceneId);
    info.Add(static_cast<int>(room.mode));
    info.Add(0);
    info.Add(MaxMembers);
    AddMember(info, *leader, true);
    to.Send(SERVER_CUSTOMMSG_ROOM, info);
}

void RoomTopic::SendMembers(const Room& room, const Player& to) const
{
    CustomParam list;
    list.Add(static_cast<int>(SUB_SERVERMSG_REFRESH_MEMBER));
    list.Add(static_cast<int>(room.members.size()));
    for (const Player* member : Members(room))
        AddMember(list, *member, IsLeader(room, *member));
    to.Send(SERVER_CUSTOMMSG_ROOM, list);
}

void RoomTopic::AddMember(CustomParam& list, const Player& member, bool leads) const
{
    list.Add(member.Guid());
    list.Add(member.Name());
    list.Add(leads ? LeaderPost : MemberPost);
    list.Add(member.Int("Level"));
    list.Add(member.Int("RoleKey"));
    list.Add(m_server.GetTopic<FriendTopic>().HeadOf(member));
}

void RoomTopic::NoticeMembers(const Room& room) const
{
    for (const Player* member : Members(room))
        member->Send(SERVER_CUSTOMMSG_ROOM, static_cast<int>(SUB_SERVERMSG_NOTICE_REFRESH_MEMBER));
}

} // namespace standin
