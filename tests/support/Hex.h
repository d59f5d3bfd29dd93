#pragma once

#include <string>
#include <string_view>

namespace tests {

// The bytes of a text such as "07 EE | 'abc' 00". Bars and blanks are for the reader.
std::string FromHex(std::string_view text);
std::string ToHex(std::string_view bytes);

} // namespace tests
