#pragma once

#include "client/net/wire/MatchCommands.h"
#include "standin/Player.h"
#include "standin/Stage.h"
#include "standin/match/Match.h"
#include "standin/match/MatchTopic.h"
#include "tests/support/Maps.h"
#include "tests/support/TestLog.h"
#include "tests/support/TestServer.h"

#include <gtest/gtest.h>

#include <vector>

namespace tests {

// One scripted person, ann, whom matches are started for, on a clock that runs in small steps.
class MatchFixture : public testing::Test {
protected:
    static constexpr int Lobby = 1;

    standin::Player& Ann() { return m_server.PlayerNamed("ann"); }
    standin::MatchTopic& Topic() { return m_server->GetTopic<standin::MatchTopic>(); }

    // Ann alone among bots on the market, unless the setup says otherwise.
    standin::Match& Start(standin::MatchSetup setup)
    {
        if (setup.players.empty())
            setup.players = {&Ann()};
        if (setup.sceneId == 0)
            setup.sceneId = Market;
        standin::Match& match = Topic().Start(std::move(setup));
        m_server.Settle();
        return match;
    }

    // Runs the server's clock on in small steps, as a game would, keeping the bots' moves that the client
    // sees.
    void Run(double seconds)
    {
        for (double done = 0; done < seconds; done += 0.1) {
            m_clock.Advance(0.1);
            m_server.Settle();
            for (const CustomParam& move : m_ann.Take(SERVER_CUSTOMMSG_MOVE))
                m_moves.push_back({move.GetFloat(3), move.GetFloat(4), move.GetFloat(5)});
        }
    }

    // Until the phase changes.
    void RunPhase(standin::Match& match)
    {
        const CloneState phase = match.Phase();
        match.EndPhase();
        Run(0.2);
        ASSERT_NE(match.Phase(), phase);
    }

    static std::vector<standin::Player*> OfCamp(const standin::Match& match, PlayerType camp)
    {
        std::vector<standin::Player*> players;
        for (standin::Player* player : match.GetStage().Players())
            if (player->Int("RoomCamp") == static_cast<int>(camp))
                players.push_back(player);
        return players;
    }

    // Ann's strike at a player from that far away.
    void Strike(const standin::Player& target, float distance)
    {
        Ann().position = target.position + Vec3(distance, 0, 0);
        m_ann.Send(CLIENT_CUSTOMMSG_DAMAGE_TARGET, target.Id(), double(target.position.x), 0.0,
                   double(target.position.z));
        m_server.Settle();
    }

    TestLog m_log;
    ManualClock m_clock;
    TestServer m_server{m_clock};
    ScriptedClient& m_ann = m_server.Join("ann");
    std::vector<Vec3> m_moves;
};

} // namespace tests
