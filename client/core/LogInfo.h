#pragma once

#include "engine/base/Log.h"

namespace client::LogInfo {

// The debug log, which is switched off.
inline void Log(std::string_view /*message*/) {}

inline void LogError(std::string_view message)
{
    engine::Log::Error("logerrorinfo-----{}", message);
}

} // namespace client::LogInfo
