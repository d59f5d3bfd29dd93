/*
 * Reads and writes one role entry; the fields carry no tags, so both methods must keep the same
 * order and widths.
 */
#include "client/net/wire/RoleInfo.h"

#include "client/net/wire/NetReceiver.h"
#include "client/net/wire/NetSender.h"

namespace client {

RoleInfo RoleInfo::Read(NetReceiver& message)
{
    RoleInfo role;
    role.RoleIndex = message.ReadInt32();
    role.RoleFlag = message.ReadInt32();
    role.RoleName = message.ReadString();
    role.RoleParams = message.ReadString();
    // Four bytes on the wire; any nonzero value counts as deleted, and Write sends it back as 1.
    role.Deleted = message.ReadInt32() != 0;
    role.DeleteTime = message.ReadDouble();
    role.RoleGuid = message.ReadInt64();
    return role;
}

void RoleInfo::Write(NetSender& message) const
{
    message.WriteInt32(RoleIndex);
    message.WriteInt32(RoleFlag);
    message.WriteString(RoleName);
    message.WriteString(RoleParams);
    message.WriteInt32(Deleted ? 1 : 0);
    message.WriteDouble(DeleteTime);
    message.WriteInt64(RoleGuid);
}

} // namespace client
