#pragma once

#include "client/net/wire/MatchCommands.h"
#include "engine/base/Math.h"
#include "standin/match/MapPaths.h"
#include "standin/match/MatchResult.h"
#include "standin/match/MatchTopic.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace standin {

class Server;
class Stage;

// One round on one map: its players, bots among them, their sides, and the five phases, each of which the
// server ends. Who leaves goes home at once; at the end of the prize phase the rest go too.
class Match {
public:
    // The seconds of each phase, from waiting for players to the prize. The prize ends as the settlement's
    // countdown does, which starts after the result's banner.
    static constexpr double PhaseSeconds[] = {2, 10, 45, 200, 16};

    Match(Server& server, MatchSetup setup, std::int64_t number, MapPaths paths);
    ~Match();

    Stage& GetStage() const { return *m_stage; }
    std::int64_t Number() const { return m_number; }
    CloneState Phase() const { return m_phase; }
    bool IsOver() const { return m_over; }
    bool Has(const Player& player) const { return Find(player) != nullptr; }
    PlayerType CampOf(const Player& player) const;
    // The results of those who saw the match out; set once the prize phase begins.
    std::function<void(Player&, const MatchResult&)> onResult;
    // The seeker of each catch, as it is made, so that a catch counts even if the seeker leaves before the
    // end.
    std::function<void(Player&)> onCatch;

    // Moves the players in. Called once the topic knows the match, since their arrival is its business.
    void Begin();
    // Places and dresses a player of this match that enters its stage.
    void Dress(const Player& player);
    void Tick();
    // Once it is over, before the topic lets it go.
    void RemoveOwnBots();
    // Skips the rest of the phase.
    void EndPhase() { m_phaseEnd = 0; }
    // Lays one more item of that kind on the map.
    void DropPickUp(int item, const Vec3& at);
    // Puts a member there at once.
    void MoveTo(Player& player, const Vec3& at);

    void OnReady(Player& player);
    void OnLeave(Player& player);
    void OnLock(Player& player, bool locked);
    void OnMoved(Player& player);
    void OnPickUp(Player& player, std::int64_t unique);
    void OnSkill(Player& player, const std::string& skill);
    void OnThrow(Player& player, const Vec3& direction);
    void OnExplosion(Player& player, const Vec3& at);
    void OnStrike(Player& player, std::int64_t target, const Vec3& at);

private:
    struct Member;
    struct PickUp {
        std::int64_t unique = 0;
        int item = 0;
        Vec3 at{};
    };

    Member* Find(const Player& player) const;
    Member* FindById(std::int64_t id) const;
    Player* PlayerOf(const Member& member) const;
    void Enter(CloneState phase);
    void AssignCamps();
    void Dress(Member& member);
    void BeginSeeking();
    void Finish(int matchState);
    void Catch(Member& seeker, Member& hider, const Vec3& at);
    void RefreshCounts();
    void WriteRow(const Member& member);
    void SendPickUps(const Player* to) const;
    void MoveBots(double seconds);
    void StepBot(Member& bot, double seconds);
    void SendMove(const Member& member) const;
    void Tip(std::string_view key, const std::vector<std::string>& arguments) const;
    bool CoolsDown(Player& player, int category, int milliseconds);
    // The reach that the weapon the player wears adds, in whole units, as the client adds "AtkDisAdd" to
    // "AtkDis".
    int WeaponReach(const Player& player) const;
    std::string RandomProp();

    Server& m_server;
    MatchSetup m_setup;
    std::int64_t m_number;
    MapPaths m_paths;
    std::shared_ptr<Stage> m_stage;
    std::vector<std::unique_ptr<Member>> m_members;
    std::vector<std::int64_t> m_ownBots;
    std::vector<PickUp> m_pickUps;
    std::vector<std::string> m_props;
    std::string m_cloneModel;
    CloneState m_phase = clone_state_wait;
    double m_phaseEnd = 0;
    double m_lastTick = 0;
    double m_seekingStart = 0;
    std::int64_t m_lastUnique = 0;
    bool m_over = false;
};

} // namespace standin
