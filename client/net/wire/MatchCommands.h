#pragma once

#include <cstdint>

// The sub-commands, sent right after the message id, and the kinds of the queue, room and match messages.
// Those with a prefix need no type, but for SUB_SERVERMSG_WAITING_START, which teams and rooms share.
namespace client {

// Of CLIENT_CUSTOMMSG_TEAM.
enum class ClientTeam_ChildMsg {
    SUB_CUSTOMMSG_CREATE_TEAM = 1,
    SUB_CUSTOMMSG_QUIT_TEAM = 3,
    SUB_CUSTOMMSG_REFRESH_TEAM_MEMBER = 5,
    SUB_CUSTOMMSG_START_MATCHING = 7,
    SUB_CUSTOMMSG_KICK_OFF_THE_TEAM = 8,
};
using enum ClientTeam_ChildMsg;

// Of SERVER_CUSTOMMSG_TEAM.
enum class ServerTeam_ChildMsg {
    SUB_SERVERMSG_REFRESH_TEAM_MEMBER = 1,
    SUB_SERVERMSG_BASIC_TEAM_INFO = 2,
    SUB_SERVERMSG_TEAM_ALL_INFO = 3,
    SUB_SERVERMSG_NOTICE_TEAM_MEMBER_REFRESH = 4,
    SUB_SERVERMSG_WAITING_START = 7,
};
using ServerTeam_ChildMsg::SUB_SERVERMSG_BASIC_TEAM_INFO;
using ServerTeam_ChildMsg::SUB_SERVERMSG_NOTICE_TEAM_MEMBER_REFRESH;
using ServerTeam_ChildMsg::SUB_SERVERMSG_REFRESH_TEAM_MEMBER;
using ServerTeam_ChildMsg::SUB_SERVERMSG_TEAM_ALL_INFO;

// Of CLIENT_CUSTOMMSG_CLONING.
enum class Client_Clone_ChildMsg {
    SUB_CUSTOMMSG_CREATE_CLONING = 1,
    SUB_CUSTOMMSG_QUIT_CLONING = 3,
    SUB_CUSTOMMSG_REFRESH_CLONING_MEMBER = 5,
    SUB_CUSTOMMSG_CLONING_START = 7,
    SUB_CUSTOMMSG_KICK_OFF_THE_CLONING = 8,
};
using enum Client_Clone_ChildMsg;

// Of SERVER_CUSTOMMSG_CLONING.
enum class Server_Clone_ChildMsg {
    SUB_SERVERMSG_REFRESH_CLONING_MEMBER = 1,
    SUB_SERVERMSG_BASIC_CLONING_INFO = 2,
    SUB_SERVERMSG_NOTICE_CLONING_MEMBER_REFRESH = 4,
};
using enum Server_Clone_ChildMsg;

// Of CLIENT_CUSTOMMSG_ROOM.
enum class ClientRoom_ChildMsg {
    SUB_CUSTOMMSG_CREATE_ROOM = 1,
    SUB_CUSTOMMSG_JOIN_ROOM = 2,
    SUB_CUSTOMMSG_QUIT_ROOM = 3,
    SUB_CUSTOMMSG_CHOOSE_MAP = 4,
    SUB_CUSTOMMSG_REFRESH_MEMBER_LIST = 5,
    SUB_CUSTOMMSG_START_THE_GAME = 7,
    SUB_CUSTOMMSG_KICK_OUT_MEMBER = 8,
    SUB_CUSTOMMSG_CHOOSE_MODE = 10,
};
using enum ClientRoom_ChildMsg;

// Of SERVER_CUSTOMMSG_ROOM.
enum class ServerRoom_ChildMsg {
    SUB_SERVERMSG_REFRESH_MEMBER = 1,
    SUB_SERVERMSG_BASIC_ROOM_INFO = 2,
    SUB_SERVERMSG_NOTICE_REFRESH_MEMBER = 4,
    SUB_SERVERMSG_REFRESH_ROOM_MAP = 5,
    SUB_SERVERMSG_WAITING_START = 7,
    SUB_SERVERMSG_REFRESH_ROOM_MODE = 8,
};
using ServerRoom_ChildMsg::SUB_SERVERMSG_BASIC_ROOM_INFO;
using ServerRoom_ChildMsg::SUB_SERVERMSG_NOTICE_REFRESH_MEMBER;
using ServerRoom_ChildMsg::SUB_SERVERMSG_REFRESH_MEMBER;
using ServerRoom_ChildMsg::SUB_SERVERMSG_REFRESH_ROOM_MAP;
using ServerRoom_ChildMsg::SUB_SERVERMSG_REFRESH_ROOM_MODE;

enum class Client_Room_Mode {
    HIDING_CAT_MODE_TYPICAL = 1,
    HIDING_CAT_MODE_CLONING = 2,
    HIDING_CAT_MODE_INFECTION = 3,
};
using enum Client_Room_Mode;

// Of CLIENT_CUSTOMMSG_OPERATION.
enum class ClientOperation_ChildMsg {
    OPR_CUSTOMMSG_SET_LOCK_STATUS = 1,
    OPR_CUSTOMMSG_PICKUP_CLIENT_ITEM = 2,
    OPR_CUSTOMMSG_CLIENT_USE_SKILL = 3,
    OPR_CUSTOMMSG_THROW_GRENADE = 4,
    OPR_CUSTOMMSG_GRENADE_EXPLOSION = 5,
};
using enum ClientOperation_ChildMsg;

// The phase of a match: the scene's property "CloneState".
enum class CloneState {
    clone_state_wait = 0,
    clone_state_camp = 1,
    clone_state_hiding = 2,
    clone_state_gaming = 3,
    clone_state_prize = 4,
    clone_state_del = 5,
};
using enum CloneState;

// Of CLIENT_CUSTOMMSG_REQUEST_MOVE and SERVER_CUSTOMMSG_MOVE. Only Run and Jump are in use.
enum class MovementMode { Invalid = -1, Run, Fly, Mount, Jump, ServerAction, Rush, Max };

// Bits that say which values follow in SERVER_CUSTOMMSG_RELOCATE.
namespace RelocateFlags {
inline constexpr std::uint8_t Position = 1;
inline constexpr std::uint8_t Orient = 2;
} // namespace RelocateFlags

} // namespace client
