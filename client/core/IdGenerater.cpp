/*
 * Builds ids from an application prefix plus either a running count or the clock, all from
 * unlocked globals that SetAppId prepares.
 */
#include "client/core/IdGenerater.h"

#include "client/core/TimeHelper.h"

namespace client::IdGenerater {
namespace {

constexpr int AppIdShift = 48;

std::uint64_t rangeStart = 0;
std::uint64_t instanceIdGenerator = 0;
std::uint16_t value = 0;

} // namespace

void SetAppId(std::int64_t appId)
{
    // Both restart together: after SetAppId(3) the first instance id is (3 << 48) + 1.
    rangeStart = instanceIdGenerator = static_cast<std::uint64_t>(appId) << AppIdShift;
}

int GetAppId(std::int64_t id)
{
    return static_cast<int>(id >> AppIdShift);
}

std::int64_t GenerateInstanceId()
{
    return static_cast<std::int64_t>(++instanceIdGenerator);
}

std::int64_t GenerateId()
{
    const auto now = static_cast<std::uint64_t>(TimeHelper::ClientNow());
    // The counter wraps from 65535 to 0, so it stays within the 16 bits that the shift leaves
    // empty.
    return static_cast<std::int64_t>(rangeStart + (now << 16) + ++value);
}

} // namespace client::IdGenerater
