#pragma once

#include <string>
#include <string_view>

namespace standin {

// A block of level 1 or 3 for client::BlockCodec; a stored one when compressing gains nothing.
std::string EncodeBlock(std::string_view data, int level);

} // namespace standin
