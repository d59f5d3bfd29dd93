#pragma once

#include "client/core/Client.h"

#include <string>
#include <string_view>
#include <vector>

namespace client {

// One pack or file on the update server. `size` is a decimal byte count; nothing compares `crc`.
struct RequestFileInfo {
    std::string name, crc, size;
};

// The pack list, "Patches.xml".
struct RequestInfo {
    std::string appversion;
    int packversion = 0;
    std::vector<RequestFileInfo> filelist;
};

namespace UpdaterUtils {

// Throws DataError for a document that is not a pack list.
RequestInfo ParseRequestInfo(std::string_view xml);

// A name that stays in the folder it is joined to: no separators, no "." or "..", nothing hidden in it.
bool IsPlainFileName(std::string_view name);

} // namespace UpdaterUtils

} // namespace client
