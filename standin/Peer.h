#pragma once

#include "client/net/wire/CustomMessages.h"
#include "client/net/wire/FrameReader.h"
#include "client/net/wire/NetSender.h"
#include "standin/Connection.h"
#include "standin/StandIn.h"

#include <memory>
#include <string>

namespace standin {

class Player;

// One connected client, and how far it has come.
struct Peer {
    std::unique_ptr<Connection> connection;
    FrameReader frames;
    // Empty until it has logged in.
    std::string account;
    // Null until it has chosen its role.
    Player* player = nullptr;
    int compressedCount = 0;

    // A large message goes as its compressed twin where it has one, at the two levels in turn.
    void Send(const NetSender& message);
};

NetSender CustomMessage(SERVER_CUSTOM_MESSAGE_ENUM id, const CustomParam& args);

template <class... Values>
    requires(!(std::is_same_v<Values, CustomParam> || ...))
NetSender CustomMessage(SERVER_CUSTOM_MESSAGE_ENUM id, const Values&... values)
{
    CustomParam args;
    (args.Add(values), ...);
    return CustomMessage(id, args);
}

} // namespace standin
