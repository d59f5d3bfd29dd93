/*
 * Looks up the keys of a composite format in a map, which must outlive the callback that GetFormat
 * returns.
 */
#include "client/core/PathFormatter.h"

namespace client::PathFormatter {

std::string Format(std::string_view key, const Values& values)
{
    const auto found = values.find(key);
    // The empty key gives no text even if the map has an entry for it.
    return key.empty() || found == values.end() ? "" : found->second;
}

FormatItemSource GetFormat(const Values& values)
{
    return [&values](std::size_t index, std::string_view key) {
        if (index != 0)
            throw FormatError("there is no argument " + std::to_string(index));
        return Format(key, values);
    };
}

} // namespace client::PathFormatter
