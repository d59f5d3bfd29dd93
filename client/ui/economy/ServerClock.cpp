#include "client/ui/economy/ServerClock.h"

#include "client/core/TimeHelper.h"

// The manager that follows the server's clock joins the tree separately; until then the device's clock
// stands in, which is the server's own in a test.
#if __has_include("client/net/ServerTimeManager.cpp")
#include "client/net/ServerTimeManager.h"
#endif

namespace client {

std::int64_t ServerNow()
{
#if __has_include("client/net/ServerTimeManager.cpp")
    if (ServerTimeManager::HasInstance())
        return ServerTimeManager::GetServerTime();
#endif
    return TimeHelper::ClientNow();
}

} // namespace client
