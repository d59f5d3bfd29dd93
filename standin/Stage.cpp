/*
 * Moves players between stages and keeps their clients' view of a scene in step. Add leaves the
 * old stage, lets topics react, sends the newcomer all that is here and shows it to the others;
 * Leave undoes this. A player holds its stage through m_stage, while the stage lists players
 * without owning them and owns its other actors.
 */
#include "standin/Stage.h"

#include "standin/Server.h"

#include <algorithm>

namespace standin {

Stage::Stage(Server& server, int sceneId)
    : Replica(server.GetSchema(), ObjectIDTypes::Scene, 0), m_server(server), m_sceneId(sceneId)
{}

Actor* Stage::FindActor(std::int64_t id) const
{
    const auto found = std::ranges::find(m_actors, id, &Actor::Id);
    return found != m_actors.end() ? found->get() : FindPlayer(id);
}

Player* Stage::FindPlayer(std::int64_t id) const
{
    const auto found = std::ranges::find(m_players, id, &Actor::Id);
    return found != m_players.end() ? *found : nullptr;
}

void Stage::Add(Player& player)
{
    if (!player.IsOnline())
        return;
    // Leaving may drop the last other hold on this stage, if the player was already in it, so self
    // keeps it alive.
    const auto self = shared_from_this();
    Leave(player);
    player.m_stage = self;
    // Topics hear of it before anything is sent, so what they set up now is part of the
    // introduction. The test of m_shownIn below also catches a topic that sent the player away and
    // back into this same stage.
    m_server.Notify(&Topic::OnEnterStage, player, *this);
    // A topic may have sent the player on.
    if (player.m_stage != self || player.m_shownIn)
        return;

    if (player.m_peer)
        Introduce(player);
    // The player joins the list only after this, so its client does not get its own object a
    // second time as a stranger's.
    Show(player);
    m_players.push_back(&player);
    player.m_isReady = player.IsBot();
}

void Stage::Leave(Player& player)
{
    // Clearing m_stage first is what ends the recursion below, and the local pointer keeps the
    // stage alive until the topics have heard.
    const std::shared_ptr<Stage> stage = std::exchange(player.m_stage, nullptr);
    if (!stage)
        return;
    player.m_isReady = false;
    // Nothing is erased if the player left during OnEnterStage, before it was shown, and then
    // there is nothing to hide.
    if (std::erase(stage->m_players, &player) > 0)
        stage->Hide(player);
    stage->m_server.Notify(&Topic::OnLeaveStage, player, *stage);
    // Should a topic have moved the player all the same, say by ending a match, the caller has the last word.
    Leave(player);
}

Actor& Stage::Add(std::unique_ptr<Actor> actor)
{
    Show(*actor);
    return *m_actors.emplace_back(std::move(actor));
}

void Stage::Remove(Actor& actor)
{
    const auto found = std::ranges::find(m_actors, actor.Id(), &Actor::Id);
    if (found != m_actors.end()) {
        // Must precede the erase, which destroys the actor.
        Hide(actor);
        m_actors.erase(found);
    }
}

void Stage::Broadcast(const NetSender& message, const Player* except) const
{
    for (const Player* player : m_players) {
        if (player != except)
            player->SendMessage(message);
    }
}

void Stage::Show(Actor& actor)
{
    actor.m_shownIn = this;
    for (const Player* player : m_players) {
        if (player->m_peer)
            actor.Introduce(*player->m_peer, false);
    }
}

void Stage::Hide(Actor& actor)
{
    actor.m_shownIn = nullptr;
    NetSender message(Opcodes::StocRemoveSceneObject);
    message.WriteInt64(actor.Id());
    Broadcast(message);
}

// Entering wipes the client's objects, so everything is sent again, the player's own object first.
void Stage::Introduce(const Player& newcomer) const
{
    Peer& peer = *newcomer.m_peer;
    NetSender message(Opcodes::StocEnterScene);
    message.WriteInt64(newcomer.Id());
    message.WriteInt32(m_sceneId);
    // Every newcomer counts as the scene's owner, which matches Publish: it sends private changes
    // to all as well.
    WriteProperties(message, true);
    peer.Send(message);
    SendRecords(peer, true);

    newcomer.Introduce(peer, true);
    for (const Player* player : m_players)
        player->Introduce(peer, false);
    for (const auto& actor : m_actors)
        actor->Introduce(peer, false);
}

} // namespace standin
