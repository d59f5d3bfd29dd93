#pragma once

#include "client/net/wire/NetReceiver.h"
#include "standin/Accounts.h"
#include "standin/Peer.h"

#include <list>

namespace standin {

class Server;

// The client shows each as the text of the key "error_<code>".
enum class LoginError { WrongPassword = 51001, NameTaken, BadName, NoSuchRole };

// Takes clients from connecting, through login and their role, into the world, and out again.
class Gate {
public:
    explicit Gate(Server& server);

    int Port() const { return m_listener.Port(); }
    const std::list<Peer>& Peers() const { return m_peers; }
    Accounts& GetAccounts() { return m_accounts; }

    void Receive();
    // Sends what is waiting, and logs out those whose connection has closed.
    void Flush();

private:
    void OnFrame(Peer& peer, std::string_view frame);
    void OnLogin(Peer& peer, NetReceiver& message);
    void OnCreateRole(Peer& peer, NetReceiver& message);
    void OnChooseRole(Peer& peer);
    void OnReady(Peer& peer);
    void OnCustom(Peer& peer, NetReceiver& message);
    void LogOut(Peer& peer);

    Player* RoleOf(const Peer& peer) const;
    void SendRoleList(Peer& peer) const;

    Server& m_server;
    Listener m_listener;
    Accounts m_accounts;
    std::list<Peer> m_peers;
};

} // namespace standin
