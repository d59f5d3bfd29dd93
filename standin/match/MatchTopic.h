#pragma once

#include "standin/Topic.h"
#include "standin/match/MatchResult.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace standin {

class Match;

struct MatchSetup {
    // People and bots. Bots that are given here outlive the match.
    std::vector<Player*> players;
    // 0 for any map.
    int sceneId = 0;
    Client_Room_Mode mode = HIDING_CAT_MODE_TYPICAL;
    // A custom room's number. With 0 the match gets one above 100000, which clients do not show.
    std::int64_t roomId = 0;
    // The match adds bots of its own until it has this many players.
    int size = 8;
    // The camp of the first player. With None, as for all the others, people take turns.
    PlayerType firstCamp = PlayerType::None;
    // The players given queued as one team, so they play on one side while it has room.
    bool together = false;
    // Bots stay where the hiding phase leaves them, and catch nobody.
    bool calmBots = false;
};

// Starts matches, and hands each what its players send.
class MatchTopic final : public Topic {
public:
    using ResultListener = std::function<void(Player&, const MatchResult&)>;
    using CatchListener = std::function<void(Player& seeker)>;

    explicit MatchTopic(Server& server);
    ~MatchTopic() override;

    // Moves the players into the map at once. Each goes home by itself, when it leaves or the match is over.
    Match& Start(MatchSetup setup);
    // Null for a player who is in none.
    Match* MatchOf(const Player& player) const;
    // For each player who sees a match out, bots too, once its rewards and statistics are written.
    void OnResult(ResultListener listener) { m_listeners.push_back(std::move(listener)); }
    // For each catch in any match, bots' too.
    void OnCatch(CatchListener listener) { m_catchListeners.push_back(std::move(listener)); }

    void OnTick(float seconds) override;
    void OnEnterStage(Player& player, Stage& stage) override;
    void OnReady(Player& player) override;
    void OnLeaveStage(Player& player, Stage& stage) override;

private:
    void OnOperation(Player& player, CustomParam& args);
    void OnStrike(Player& player, CustomParam& args);
    void OnLeaveMatch(Player& player);
    std::string StartByCommand(Player& player, const std::vector<std::string>& words);
    std::string NextPhase(Player& player);
    std::string DropByCommand(Player& player, const std::vector<std::string>& words);
    int AnyMatchMap();

    std::vector<std::unique_ptr<Match>> m_matches;
    std::vector<ResultListener> m_listeners;
    std::vector<CatchListener> m_catchListeners;
    // The side that each person took last, by role, so that one who plays alone takes turns.
    std::map<std::int64_t, PlayerType> m_lastCamps;
    std::int64_t m_lastNumber = 100000;
};

} // namespace standin
