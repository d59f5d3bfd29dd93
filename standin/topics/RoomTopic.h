#pragma once

#include "client/net/wire/MatchCommands.h"
#include "standin/Topic.h"

#include <cstdint>
#include <list>
#include <vector>

namespace standin {

// Custom rooms: a leader picks the map and the mode, people join by the room's number or by an invitation,
// and the leader starts a match in which bots take the empty places. The leader's own choices are never sent
// back to it, since its panel would answer each one with a request of its own.
class RoomTopic final : public Topic {
public:
    static constexpr int MaxMembers = 8;
    // Seconds until a bot that invited someone into its room starts it.
    static constexpr double BotStartDelay = 8;
    // Seconds from a member's return to the lobby until its room opens there again.
    static constexpr double ReturnDelay = 1;

    struct Room {
        // Below 10000, so that four digits reach it.
        std::int64_t number = 0;
        int sceneId = 0;
        Client_Room_Mode mode = HIDING_CAT_MODE_TYPICAL;
        // Roles and bots; the leader first.
        std::vector<std::int64_t> members;
        // The people still in the room's match; each finds the room again when back in the lobby.
        std::vector<std::int64_t> away;
    };

    explicit RoomTopic(Server& server);

    void OnLogout(Player& player) override { Leave(player); }
    void OnReady(Player& player) override;

    // Null for one who is in none.
    const Room* RoomOf(const Player& player) const { return Find(player); }
    // Null when there is no such room.
    const Room* FindRoom(std::int64_t number) const;
    // A member as the lists of rooms and of queues show one: id, name, post, level, role and head.
    void AddMember(CustomParam& list, const Player& member, bool leads) const;

private:
    Room* Find(const Player& player) const;
    Room* FindNumber(std::int64_t number) const;
    std::vector<Player*> Members(const Room& room) const;

    void OnCreate(Player& player, CustomParam& args);
    void OnJoin(Player& player, CustomParam& args);
    void OnChooseMap(Player& player, CustomParam& args);
    void OnChooseMode(Player& player, CustomParam& args);
    void OnKick(Player& player, CustomParam& args);
    void OnStartGame(Player& player);
    void OnChat(Player& player, CustomParam& args);
    void OnInvite(Player& player, CustomParam& args);
    void OnAnswer(Player& player, CustomParam& args);

    Room& Create(Player& leader, int sceneId, Client_Room_Mode mode);
    void Join(Room& room, Player& player);
    void Leave(Player& player);
    // Drops the player from the room without a word to anyone.
    void Remove(Room& room, Player& player);
    void PutAPersonInTheLead(Room& room) const;
    // The first reply, which opens the room on the player's screen.
    void SendBasicInfo(const Room& room, const Player& to) const;
    void SendMembers(const Room& room, const Player& to) const;
    // Everyone asks for the list anew.
    void NoticeMembers(const Room& room) const;
    bool IsLeader(const Room& room, const Player& player) const;

    // A list, so that a room stays where it is while others come and go.
    std::list<Room> m_rooms;
};

} // namespace standin
