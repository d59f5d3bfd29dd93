#pragma once

#include "client/core/CustomParam.h"

#include <string_view>

namespace client {

// The server's list of granted items, "id,count;id,count;...", as ids and counts in turn. An entry that is
// not two decimal numbers is skipped, and logged.
Pooled<CustomParam> ReadReceivedItems(std::string_view list);
// Opens GetItemPanel for that list, in the lobby and in a match alike.
void ShowReceivedItems(std::string_view list);

} // namespace client
