/*
 * A small topic through which tests can watch the server's core at work. The constructor declares
 * properties, records and message handlers; a join message then moves a player to the arena and a
 * leave message sends the player home. The hooks add lines to one list in the order they are
 * called, which a test collects with TakeHooks.
 */
#pragma once

#include "client/net/wire/MatchCommands.h"
#include "engine/base/Json.h"
#include "standin/Server.h"
#include "standin/topics/ConsoleTopic.h"

namespace tests {

using namespace client;

// A topic that uses all that the stand-in's core offers, and notes its hooks.
class SampleTopic final : public standin::Topic {
public:
    using Player = standin::Player;

    // For a server with this topic and the console, and none of the game's.
    static standin::ServerOptions Options(std::filesystem::path stateFile = {})
    {
        // The function captures nothing, so the options can be copied and used after this call has
        // returned.
        return {.stateFile = std::move(stateFile), .homeScene = 1, .addTopics = [](standin::Server& server) {
                    server.AddTopic<standin::ConsoleTopic>();
                    server.AddTopic<SampleTopic>();
                }};
    }

    explicit SampleTopic(standin::Server& server) : Topic(server)
    {
        // Gold starts at 100 and carries both flags, while Speed below is declared without flags
        // or a starting value, which gives tests both cases.
        Property("Gold", SC_TYPE_QWORD, standin::Private | standin::Saved, 100);
        Property("Speed", SC_TYPE_FLOAT);
        Record("Notes", {SC_TYPE_WORD, SC_TYPE_STRING}, standin::Private | standin::Saved);
        Record("Scores", {SC_TYPE_DOUBLE});
        On(CLIENT_CUSTOMMSG_ROOM, SUB_CUSTOMMSG_JOIN_ROOM, &SampleTopic::OnJoin);
        On(CLIENT_CUSTOMMSG_LEAVE_CLONE_SCENE, [this](Player& player) { m_server.SendHome(player); });
    }

    // Empties the list as well, so a second call returns only what was noted since the first.
    std::vector<std::string> TakeHooks() { return std::exchange(m_hooks, {}); }

    // Null until OnStart has run; OnJoin uses it unchecked, so a join needs a started server.
    std::shared_ptr<standin::Stage> arena;
    std::int64_t joins = 0;

private:
    // Reads the key that Save writes; the two have to change together.
    void Load(const Json& state) override { joins = state.At("joins").AsInteger(); }
    void Save(Json& state) const override { state.Set("joins", joins); }
    void OnStart() override { arena = m_server.NewStage(101); }
    void OnPlayerCreated(Player& player) override { Note("created", player); }
    void OnLogin(Player& player) override { Note("login", player); }
    void OnEnterStage(Player& player, standin::Stage& /*stage*/) override { Note("enter", player); }
    void OnReady(Player& player) override { Note("ready", player); }
    void OnLeaveStage(Player& player, standin::Stage& /*stage*/) override { Note("leave", player); }
    void OnLogout(Player& player) override { Note("logout", player); }

    void OnJoin(Player& player, CustomParam& args)
    {
        ++joins;
        // Set before the player is added, so the speed is already there when the arena takes the
        // player in.
        player.Set("Speed", args.ReadNextFloat());
        arena->Add(player);
    }

    // Gives lines such as "Bob enter", which tests compare as text.
    void Note(const char* hook, const Player& player) { m_hooks.push_back(player.Name() + " " + hook); }

    std::vector<std::string> m_hooks;
};

} // namespace tests
