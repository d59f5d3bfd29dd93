#pragma once

#include <cstdint>

// 64-bit ids whose top 16 bits are the application id. Main thread only.
namespace client::IdGenerater {

void SetAppId(std::int64_t appId);
int GetAppId(std::int64_t id);

// Counts up from the start of the application id's range.
std::int64_t GenerateInstanceId();
// From the clock and a 16-bit counter.
std::int64_t GenerateId();

} // namespace client::IdGenerater
