#pragma once

#include "standin/Player.h"

#include <memory>
#include <vector>

namespace standin {

class Server;

// One instance of a scene, with the players and other actors in it. Its own properties and records are
// those of the clients' scene object. Made by Server::NewStage, it lasts while it has a player or a holder.
class Stage final : public Replica, public std::enable_shared_from_this<Stage> {
public:
    Stage(Server& server, int sceneId);

    int SceneId() const { return m_sceneId; }
    // A copy, so that the caller may send them away one by one.
    std::vector<Player*> Players() const { return m_players; }
    // Null when no such actor is here.
    Actor* FindActor(std::int64_t id) const;
    Player* FindPlayer(std::int64_t id) const;

    // Takes the player out of its stage, and has its client load this one. Does nothing while it is offline.
    void Add(Player& player);
    // The stage owns an actor that is not a player.
    Actor& Add(std::unique_ptr<Actor> actor);
    void Remove(Actor& actor);

    template <class... Values>
    void Send(SERVER_CUSTOM_MESSAGE_ENUM id, const Values&... values) const
    {
        Broadcast(CustomMessage(id, values...));
    }

    template <class... Values>
    void SendToOthers(const Player& except, SERVER_CUSTOM_MESSAGE_ENUM id, const Values&... values) const
    {
        Broadcast(CustomMessage(id, values...), &except);
    }

    void Broadcast(const NetSender& message, const Player* except = nullptr) const;

    // Takes the player out of whatever stage it is in. Its client needs another at once, unless it has gone.
    static void Leave(Player& player);

private:
    void Publish(const NetSender& message, bool /*isPrivate*/) const override { Broadcast(message); }
    void Show(Actor& actor);
    void Hide(Actor& actor);
    void Introduce(const Player& newcomer) const;

    Server& m_server;
    int m_sceneId;
    std::vector<Player*> m_players;
    std::vector<std::unique_ptr<Actor>> m_actors;
};

} // namespace standin
