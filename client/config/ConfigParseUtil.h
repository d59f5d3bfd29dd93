#pragma once

#include "client/core/Client.h"
#include "engine/base/Math.h"

#include <string_view>
#include <vector>

// The empty text has no parts. A part that is not a number throws DataError.
namespace client::ConfigParseUtil {

inline constexpr char DEFAULT_SPLITER = ',';

std::vector<int> ParseIntArray(std::string_view str, char spliter = DEFAULT_SPLITER);
std::vector<float> ParseFloatArray(std::string_view str, char spliter = DEFAULT_SPLITER);
// From the first three parts; missing ones are 0.
Vec3 ParseVec3(std::string_view str, char spliter = DEFAULT_SPLITER);

} // namespace client::ConfigParseUtil
