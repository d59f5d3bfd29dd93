#pragma once

#include <string_view>

namespace client {

// Opens GetItemPanel for the server's list, "id,count;id,count". Entries of another shape are skipped.
// Throws for a number that does not parse.
void ShowReceivedItems(std::string_view list);

} // namespace client
