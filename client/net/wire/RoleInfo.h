#pragma once

#include <cstdint>
#include <string>

namespace client {

class NetReceiver;
class NetSender;

// One entry of the role list, which is an int32 count followed by that many of these.
struct RoleInfo {
    int RoleIndex = 0;
    int RoleFlag = 0;
    std::string RoleName;
    std::string RoleParams;
    bool Deleted = false;
    double DeleteTime = 0;
    std::int64_t RoleGuid = 0;

    static RoleInfo Read(NetReceiver& message);
    void Write(NetSender& message) const;
};

} // namespace client
