#pragma once

#include "client/core/Client.h"
#include "engine/base/CompositeFormat.h"

#include <map>

// Fills the items {0:key} of a composite format from a map.
namespace client::PathFormatter {

using Values = std::map<std::string, std::string, std::less<>>;

// Empty for the empty key and for one that is absent.
std::string Format(std::string_view key, const Values& values);
// Refers to the map, and throws FormatError for any index but 0.
FormatItemSource GetFormat(const Values& values);

} // namespace client::PathFormatter
