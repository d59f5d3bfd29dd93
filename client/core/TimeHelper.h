#pragma once

#include "client/core/Client.h"
#include "engine/base/Time.h"

// The device's clock, counted from 1970-01-01 UTC.
namespace client::TimeHelper {

// In milliseconds.
inline std::int64_t ClientNow()
{
    return Time::UtcMilliseconds();
}

inline std::int64_t ClientNowSeconds()
{
    return ClientNow() / 1000;
}

inline std::int64_t Now()
{
    return ClientNow();
}

} // namespace client::TimeHelper
