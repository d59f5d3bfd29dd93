#pragma once

#include "client/core/Client.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace client::UpdaterUtils {

// The address of the assets inside the installed archive.
std::string streamingAsset();
// Ends in "/".
std::string persistentDataPath();
// "iOS", "Android", or "Windows" for all the rest.
std::string OS();
std::string persistentDataPathAndPlatform();

// 0 for what is not a number.
int IntConvert(std::string_view value);
std::int64_t LongConvert(std::string_view value);

// Of the running application.
std::string ApplicationVersion();
// Two to four dotted numbers. Versions compare as their vectors do, so 1.0 is lower than 1.0.0.
std::optional<std::vector<int>> ParseVersion(std::string_view text);
// True when a is not higher than b. Here a missing component counts as 0.
bool CompAppVersion(std::string_view a, std::string_view b);

// Empties the folder; the folder itself stays.
void DeleteDir(const std::filesystem::path& dir);

} // namespace client::UpdaterUtils
