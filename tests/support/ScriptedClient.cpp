/*
 * Speaks the client's side of the protocol without the game around it. The constructor sends the
 * login, and from then on things move only when the test calls Poll, which reads the frames that
 * have come, records them and sends the answers the server waits for: a role is created or chosen,
 * and an entered scene is confirmed. Properties, custom messages and opcodes pile up in members
 * for the test to look at.
 */
#include "tests/support/ScriptedClient.h"

#include "client/net/RvProtocolAdapter.h"
#include "client/net/wire/BlockCodec.h"
#include "client/net/wire/RoleInfo.h"

namespace tests {

ScriptedClient::ScriptedClient(int port, std::string account, std::string_view password)
    : m_account(std::move(account)), m_connection(standin::Connection::To(port))
{
    // The server reads these fields by position, so their order and types are part of the
    // protocol.
    NetSender login(Opcodes::CtosLogin);
    login.WriteInt32(RvNetDefine::LOGIN_CONSTANT);
    login.WriteString(m_account);
    login.WriteString(password);
    login.WriteInt32(0);
    for (const char* text : {"device", "", "", "Script"})
        login.WriteString(text);
    Send(login);
}

void ScriptedClient::Send(NetSender& message)
{
    message.Transfer();
    m_connection->Write(message.GetBuffer());
    m_connection->Flush();
}

void ScriptedClient::Poll()
{
    m_connection->Flush();
    std::string_view bytes = m_connection->Read();
    // One read can bring several frames, and all that are complete are handled before Poll
    // returns.
    while (const auto frame = m_frames.Next(bytes)) {
        m_opcodes.push_back(OpcodeOf(*frame));
        // The level is two bits of the byte after the opcode, so 0 to 3. The cast to unsigned char
        // keeps a byte from 0x80 up from becoming negative before the shift, which binds tighter
        // than the &.
        if (m_opcodes.back() >= Opcodes::StocCompressedMsgBegin && frame->size() > 1)
            m_blockLevels.insert(
                static_cast<int>(static_cast<unsigned char>((*frame)[1]) >> BlockCodec::LevelShift & 3));
        // The opcode is noted before this, so a frame that yields no message still shows up in the
        // list.
        if (const Pooled<NetReceiver> message = RvProtocolAdapter::FetchNetReceiver(*frame))
            OnMessage(*message);
    }
}

Param ScriptedClient::Property(std::int64_t id, const std::string& name) const
{
    // An unknown object or property gives an empty Param, so a test can ask before the value has
    // arrived.
    return Sees(id) && m_objects.at(id).contains(name) ? m_objects.at(id).at(name) : Param();
}

void ScriptedClient::OnMessage(NetReceiver& message)
{
    using enum Opcodes;
    switch (message.ID()) {
    case StocLoginSuccess: return OnRoleList(message);
    case StocEnterScene: return OnEnterScene(message);
    case StocErrorCode: m_errorCode = message.ReadInt32(); break;
    case StocPropertyTable: m_schema = RvNetDefine::ReadPropertyTable(message); break;
    case StocRemoveSceneObject: m_objects.erase(message.ReadObject()); break;
    case StocAddSceneObject:
    case StocCpAddObject: {
        const std::int64_t id = message.ReadObject();
        // Passes over one integer, four floats and the unused bytes, as the properties start only
        // after them.
        message.Skip(sizeof(std::int32_t) + 4 * sizeof(float) + RvNetDefine::UNUSED_OBJECT_BYTES);
        return ReadProperties(id, message);
    }
    case StocObjectProperty:
        if (static_cast<ObjectIDTypes>(message.ReadInt8()) != ObjectIDTypes::ViewObject)
            ReadProperties(message.ReadObject(), message);
        break;
    case StocCustom:
    case StocCpCustom: {
        CustomParam args;
        RvNetDefine::ReadCustomArgs(message, args);
        // The first argument is the message's number. Messages of the same number are kept in
        // order of arrival, and their arguments still include that number at index 0.
        return m_customs[static_cast<SERVER_CUSTOM_MESSAGE_ENUM>(args.GetInt(0))].push_back(args);
    }
    default: break;
    }
}

void ScriptedClient::OnRoleList(NetReceiver& message)
{
    NetSender answer;
    // With no role yet, one is created under the account's name; a later list that contains it
    // takes the other branch and chooses it. Only the first role of a list is read.
    if (message.ReadInt32() == 0) {
        answer.WriteOpcode(Opcodes::CtosCreateRole);
        answer.WriteInt32(0);
        answer.WriteString(m_account);
        answer.WriteCount(1);
        answer.WriteArg(Param(1));
    } else {
        const RoleInfo role = RoleInfo::Read(message);
        m_guid = role.RoleGuid;
        answer.WriteOpcode(Opcodes::CtosChooseRole);
        answer.WriteString(role.RoleName);
    }
    Send(answer);
}

void ScriptedClient::OnEnterScene(NetReceiver& message)
{
    // Objects of the former scene must go before the new properties are read, or they would still
    // seem present.
    m_objects.clear();
    m_id = message.ReadObject();
    m_sceneId = message.ReadInt32();
    // The scene's own properties are kept under id 0.
    ReadProperties(0, message);
    NetSender ready(Opcodes::CtosReady);
    Send(ready);
}

void ScriptedClient::ReadProperties(std::int64_t id, NetReceiver& message)
{
    // Makes the entry at the first mention of an object; later messages overwrite only the
    // properties they name.
    auto& properties = m_objects[id];
    message.ReadEntries([&] {
        // The index refers to the property table, which therefore has to arrive first; at() throws
        // for an index that it lacks. The type found there decides how many bytes the value takes,
        // so a wrong entry would also spoil the reading of those after it.
        const RvPropertyEntry& entry = m_schema.at(message.ReadUInt16());
        properties[entry.PropName] = RvNetDefine::ReadData(entry.PropType, message);
        m_changes.push_back(entry.PropName);
    });
}

} // namespace tests
