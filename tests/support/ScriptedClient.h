#pragma once

#include "client/net/wire/CustomMessages.h"
#include "client/net/wire/FrameReader.h"
#include "client/net/wire/NetSender.h"
#include "client/net/wire/RvNetDefine.h"
#include "standin/Connection.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace tests {

using namespace client;

// A second client, without managers, for the real one to meet. By itself it logs in, makes a role named like
// its account, chooses it, and is ready as soon as it is sent into a scene. TestServer::Join makes one.
class ScriptedClient {
public:
    ScriptedClient(int port, std::string account, std::string_view password);

    // Reads and answers what has arrived.
    void Poll();
    void Disconnect() { m_connection->Close(); }
    const standin::Connection& GetConnection() const { return *m_connection; }

    template <class... Values>
    void Send(CLIENT_CUSTOM_MESSAGE_ENUM id, const Values&... values)
    {
        NetSender message(Opcodes::CtosCustom);
        message.WriteCustom(static_cast<int>(id), *CustomParam::Of(values...));
        Send(message);
    }

    void Send(NetSender& message);

    // The custom messages with that id since they were last taken. Element 0 of each is the id.
    std::vector<CustomParam> Take(SERVER_CUSTOM_MESSAGE_ENUM id) { return std::exchange(m_customs[id], {}); }
    // The opcodes of all that has arrived, as they were on the wire.
    const std::vector<Opcodes>& OpcodesSeen() const { return m_opcodes; }
    // The levels of the compressed payloads among them.
    const std::set<int>& BlockLevels() const { return m_blockLevels; }

    int ErrorCode() const { return m_errorCode; }
    int SceneId() const { return m_sceneId; }
    std::int64_t Guid() const { return m_guid; }
    // Of its own object.
    std::int64_t Id() const { return m_id; }
    bool Sees(std::int64_t id) const { return m_objects.contains(id); }
    // Of an object that it sees, or with id 0 of the scene. Empty when it has not been told.
    Param Property(std::int64_t id, const std::string& name) const;
    // The names of the properties that it has been told of since the last call, in the order they came.
    std::vector<std::string> TakeChanges() { return std::exchange(m_changes, {}); }

private:
    void OnMessage(NetReceiver& message);
    void OnRoleList(NetReceiver& message);
    void OnEnterScene(NetReceiver& message);
    void ReadProperties(std::int64_t id, NetReceiver& message);

    std::string m_account;
    std::unique_ptr<standin::Connection> m_connection;
    FrameReader m_frames;
    std::vector<RvPropertyEntry> m_schema;
    std::vector<Opcodes> m_opcodes;
    std::set<int> m_blockLevels;
    std::map<SERVER_CUSTOM_MESSAGE_ENUM, std::vector<CustomParam>> m_customs;
    std::map<std::int64_t, std::map<std::string, Param>> m_objects;
    int m_errorCode = 0;
    int m_sceneId = 0;
    std::int64_t m_guid = 0;
    std::int64_t m_id = 0;
    std::vector<std::string> m_changes;
};

} // namespace tests
