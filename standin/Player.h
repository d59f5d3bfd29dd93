#pragma once

#include "client/net/wire/CustomMessages.h"
#include "standin/Actor.h"
#include "standin/Peer.h"
#include "standin/View.h"

#include <memory>
#include <string>

namespace standin {

// A role, which stays on the server while its client is away, or a bot, which never has one.
// Whatever is sent to a player without a client is dropped.
class Player final : public Actor {
public:
    Player(const Schema& schema, std::int64_t id, bool isBot);

    // The role's lasting id, where Id is that of its object in this run.
    std::int64_t Guid() const { return Long("RGuid"); }
    std::string Name() const { return Text("Name"); }
    bool IsBot() const { return m_isBot; }
    // A bot is always online.
    bool IsOnline() const { return m_isBot || m_peer; }
    // Its client has loaded the stage. A bot is ready as soon as it is in one.
    bool IsReady() const { return m_isReady; }
    // Null while offline, and for a bot with nothing to do.
    const std::shared_ptr<Stage>& GetStage() const { return m_stage; }
    View& ToolBox() { return m_toolBox; }

    // A custom message with these values, or with one CustomParam of them, after its id.
    template <class... Values>
    void Send(SERVER_CUSTOM_MESSAGE_ENUM id, const Values&... values) const
    {
        SendMessage(CustomMessage(id, values...));
    }

    // A toast with the text of that language key, whose arguments are keys or plain texts.
    void Tell(std::string_view key, const std::vector<std::string>& arguments = {}) const;
    // Replaces one of the records that the client keeps by name, outside the schema, until the next stage.
    void SendClientRecord(std::string_view name, const std::vector<Row>& rows) const;
    void SendMessage(const NetSender& message) const;
    // Closes the connection once what has been sent so far is out.
    void Drop() const;

private:
    friend class Gate;
    friend class Stage;

    void Publish(const NetSender& message, bool isPrivate) const override;

    bool m_isBot;
    bool m_isReady = false;
    Peer* m_peer = nullptr;
    std::shared_ptr<Stage> m_stage;
    View m_toolBox;
};

} // namespace standin
