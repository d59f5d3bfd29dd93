#pragma once

#include "standin/Topic.h"
#include "standin/match/MatchTopic.h"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace standin {

// The team queue of the classic mode and the clone queue: a leader and up to two members wait together, chat,
// invite friends, and start a match that bots fill up. The clone queue opens only in the evening and from
// level 5. Both keep the queue's number in the players' "TeamID", and a queue ends when its match starts.
// A bot's invitation that is accepted makes a queue that the bot leads and soon starts.
class QueueTopic final : public Topic {
public:
    enum class Kind { Team, Clone };

    struct Queue {
        Kind kind = Kind::Team;
        int number = 0;
        // Role ids, the leader first.
        std::vector<std::int64_t> members;
        // Set once the leader has started: the match follows after a moment.
        bool starting = false;
    };

    static constexpr int Places = 3;
    static constexpr int LockLevel = 5;
    // Local hours of the clone queue, the last one included.
    static constexpr int CloneFirstHour = 19;
    static constexpr int CloneLastHour = 20;
    // Between the start and the match, while the clients show the wait.
    static constexpr double StartDelay = 2;
    // Before a bot that leads a queue starts it.
    static constexpr double BotStartDelay = 8;

    explicit QueueTopic(Server& server);

    // The queue's match starts from this; its players are the queue's. Tests choose the map and calm bots.
    MatchSetup matchTemplate;

    // Null for a player who is in none.
    const Queue* QueueOf(const Player& player) const;
    bool IsCloneOpen(const Player& player) const;
    // Into that queue, leaving any other; false when it is full, starting or closed to the player.
    bool Join(Player& player, int number);

    void OnLogout(Player& player) override;

private:
    void OnTeam(Player& player, CustomParam& args);
    void OnClone(Player& player, CustomParam& args);
    void OnCommand(Player& player, Kind kind, int command, CustomParam& args);
    void Create(Player& player, Kind kind);
    void Leave(Player& player);
    void LeaveRoom(Player& player);
    void Kick(Player& leader, std::int64_t guid);
    void StartMatch(Player& leader);
    void BeginMatch(int number);
    void OnInvite(Player& player, CustomParam& args);
    void OnAnswer(Player& player, CustomParam& args);
    void JoinBot(Player& player, Player& bot, Kind kind);
    void OnChat(Player& player, CustomParam& args);

    // A new queue that the leader alone is in; the leader must be in none.
    Queue& Open(Player& leader, Kind kind);
    Queue* Find(int number);
    Queue* Find(const Player& player);
    // Reply 2, which opens the queue's window: the queue's numbers, then the leader.
    void SendBasicInfo(const Queue& queue, const Player& to) const;
    void SendMembers(const Queue& queue, const Player& to) const;
    // Asks each member's client to fetch the list again.
    void NoticeChange(const Queue& queue) const;
    void Send(const Queue& queue, const Player& to, const CustomParam& args) const;
    std::vector<Player*> Members(const Queue& queue) const;

    std::map<int, Queue> m_queues;
    int m_lastNumber = 0;
    // Invitations that wait for an answer, as queue number by the invited role and the inviter.
    std::map<std::pair<std::int64_t, std::int64_t>, int> m_invitations;
};

} // namespace standin
