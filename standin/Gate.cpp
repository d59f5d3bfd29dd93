/*
 * Drives each client from its connection to a role in the world. Receive accepts newcomers, reads
 * from each peer and hands whole frames to OnFrame, which picks a handler by opcode. Login sets
 * peer.account, choosing a role links Peer and Player to each other, and LogOut undoes that link.
 * Replies are only queued until Flush, which also removes closed peers. Peers live in a list
 * because Player::m_peer points at them while others come and go.
 */
#include "standin/Gate.h"

#include "client/net/wire/RoleInfo.h"
#include "standin/Server.h"

namespace standin {
namespace {

void Refuse(Peer& peer, LoginError error)
{
    NetSender message(Opcodes::StocErrorCode);
    message.WriteInt32(static_cast<int>(error));
    peer.Send(message);
}

bool IsClosed(const Peer& peer)
{
    return !peer.connection->IsOpen();
}

} // namespace

// The options are read here, so the server must have them set before it builds its Gate.
Gate::Gate(Server& server)
    : m_server(server), m_listener(server.m_options.port), m_accounts(server.m_options.cheapHashes)
{}

void Gate::Receive()
{
    while (auto connection = m_listener.Accept())
        m_peers.push_back({std::move(connection)});
    for (Peer& peer : m_peers) {
        std::string_view bytes = peer.connection->Read();
        while (const auto frame = peer.frames.Next(bytes)) {
            // Tested for each frame, since handling one may close the connection; the frames after
            // it are taken out but not acted on.
            if (!IsClosed(peer))
                Guarded("stand-in", [&] { OnFrame(peer, *frame); });
        }
    }
}

void Gate::Flush()
{
    for (auto peer = m_peers.begin(); peer != m_peers.end();) {
        if (IsClosed(*peer)) {
            // Must come before the erase, or the player would keep a pointer to a destroyed Peer.
            LogOut(*peer);
            peer = m_peers.erase(peer);
        } else {
            ++peer;
        }
    }
    // A second pass, so that whatever the logouts queued for other clients goes out now. A
    // connection that fails here is removed by the next Flush.
    for (const Peer& peer : m_peers)
        peer.connection->Flush();
}

void Gate::OnFrame(Peer& peer, std::string_view frame)
{
    if (m_server.m_options.observer)
        m_server.m_options.observer(peer, frame);
    NetReceiver message(frame.size());
    message.Init(frame);
    if (message.ID() == Opcodes::CtosLogin)
        return OnLogin(peer, message);
    // Keeps RoleOf from being asked about an empty account name, for which it would throw.
    if (peer.account.empty())
        return;
    switch (message.ID()) {
    case Opcodes::CtosCreateRole: return OnCreateRole(peer, message);
    case Opcodes::CtosChooseRole: return OnChooseRole(peer);
    case Opcodes::CtosReady: return OnReady(peer);
    case Opcodes::CtosCustom: return OnCustom(peer, message);
    default: return;
    }
}

// What follows the password describes the device and the platform, and makes no difference here.
void Gate::OnLogin(Peer& peer, NetReceiver& message)
{
    // The fields are read in wire order, so even an unused one has to be read.
    message.ReadInt32();
    const std::string account(message.ReadString());
    const std::string_view password = message.ReadString();
    // Done before the password is checked: a failed second login leaves the peer with neither role
    // nor account.
    LogOut(peer);
    peer.account.clear();
    if (!m_accounts.LogIn(account, password))
        return Refuse(peer, LoginError::WrongPassword);
    peer.account = account;
    SendRoleList(peer);
}

void Gate::OnCreateRole(Peer& peer, NetReceiver& message)
{
    message.ReadInt32();
    const std::string_view name = message.ReadString();
    CustomParam args;
    RvNetDefine::ReadCustomArgs(message, args);

    // A second request, sent before the first was answered, needs no answer of its own.
    if (RoleOf(peer))
        return;
    if (!m_server.IsFreeName(name))
        return Refuse(peer, m_server.FindPlayer(name) ? LoginError::NameTaken : LoginError::BadName);
    // The role has to be set first, because SendRoleList finds it through the account.
    m_accounts.SetRole(peer.account, m_server.AddRole(name, args.GetInt(0)).Guid());
    SendRoleList(peer);
    m_server.Save();
}

// An account has one role, so the name is not compared: a client that reconnects may know only an old one.
void Gate::OnChooseRole(Peer& peer)
{
    Player* player = RoleOf(peer);
    if (!player)
        return Refuse(peer, LoginError::NoSuchRole);
    // The role is in use, by another client or by this one choosing again. Another client is
    // dropped, and Drop must precede LogOut, which clears the m_peer that Drop needs. Its own peer
    // stays connected and just starts over.
    if (Peer* earlier = player->m_peer) {
        if (earlier != &peer)
            player->Drop();
        LogOut(*earlier);
    }

    peer.player = player;
    player->m_peer = &peer;
    // Later messages name properties and records by their index in the schema, so the client needs
    // these tables first.
    peer.Send(m_server.GetSchema().PropertyMessage());
    peer.Send(m_server.GetSchema().RecordMessage());
    player->ToolBox().Introduce();
    m_server.Notify(&Topic::OnLogin, *player);
    // A topic may already have placed the player in a stage during OnLogin.
    if (!player->GetStage())
        m_server.SendHome(*player);
}

void Gate::OnReady(Peer& peer)
{
    // Only the message that turns the flag on notifies the topics; repeats do nothing.
    if (peer.player && !std::exchange(peer.player->m_isReady, true))
        m_server.Notify(&Topic::OnReady, *peer.player);
}

void Gate::OnCustom(Peer& peer, NetReceiver& message)
{
    CustomParam args;
    RvNetDefine::ReadCustomArgs(message, args);
    // The one question that a client asks before it has a role.
    if (args.GetInt(0) == static_cast<int>(CLIENT_CUSTOMMSG_QUERY_SERVER_TIME))
        peer.Send(CustomMessage(SERVER_CUSTOMMSG_SEND_SERVER_TIME, args.GetLong(1), m_server.Now()));
    else if (peer.player)
        m_server.Dispatch(*peer.player, args);
}

void Gate::LogOut(Peer& peer)
{
    // Clearing the pointer first makes a second call harmless, as when a replaced client is later
    // removed by Flush. The account stays, so the peer may choose its role again.
    if (Player* player = std::exchange(peer.player, nullptr)) {
        // From here on, messages to the player are dropped, including those caused by leaving the
        // stage.
        player->m_peer = nullptr;
        Stage::Leave(*player);
        m_server.Notify(&Topic::OnLogout, *player);
    }
}

Player* Gate::RoleOf(const Peer& peer) const
{
    // Null while the account has no role. Throws for a name that is not an account.
    return m_server.FindPlayer(m_accounts.RoleOf(peer.account));
}

void Gate::SendRoleList(Peer& peer) const
{
    const Player* role = RoleOf(peer);
    NetSender message(Opcodes::StocLoginSuccess);
    message.WriteInt32(role ? 1 : 0);
    if (role)
        RoleInfo{.RoleName = role->Name(), .RoleGuid = role->Guid()}.Write(message);
    peer.Send(message);
}

} // namespace standin
