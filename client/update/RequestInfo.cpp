/*
 * Turns the XML pack list into a RequestInfo and judges whether a name is a bare file name. A
 * wrong root, a bad maxVersion or stray text throws DataError, so a caller gets a whole list or
 * none.
 */
#include "client/update/RequestInfo.h"

#include "engine/base/Strings.h"
#include "engine/base/Xml.h"

#include <fmt/format.h>

#include <limits>

namespace client::UpdaterUtils {
namespace {

// Taken as 0, a missing or broken number would read as an update already installed, and be saved as one.
int PackNumber(const XmlNode& root)
{
    const std::optional<std::string> text = root.FindAttribute("maxVersion");
    if (!text)
        throw DataError("the pack list gives no maxVersion");
    const std::optional<std::int64_t> number = ParseNumber<std::int64_t>(*text);
    if (!number)
        throw DataError(fmt::format("the pack list's maxVersion \"{}\" is not a number", *text));
    // Parsed as 64 bits, so 3000000000 is reported as too large, and the cast below cannot
    // overflow.
    if (*number < 0)
        throw DataError(fmt::format("the pack list's maxVersion {} is negative", *number));
    if (*number > std::numeric_limits<int>::max())
        throw DataError(fmt::format("the pack list's maxVersion {} is too large", *number));
    return static_cast<int>(*number);
}

} // namespace

RequestInfo ParseRequestInfo(std::string_view xml)
{
    const XmlNode document = ParseXml(xml);
    const XmlNode& root = document.Root();
    if (root.name != "patches")
        throw DataError("the pack list's root is <" + root.name + ">, not <patches>");
    RequestInfo info{.appversion = root.AttributeOr("appVersion"), .packversion = PackNumber(root)};
    for (const XmlNode& child : root.children) {
        if (child.kind == XmlNode::Kind::Comment)
            continue;
        // An element of any name is taken as a pack; only comments are skipped.
        if (!child.IsElement())
            throw DataError(
                fmt::format("line {} of the pack list holds text where a pack belongs", child.line));
        info.filelist.push_back({.name = child.AttributeOr("name"),
                                 .crc = child.AttributeOr("crc"),
                                 .size = child.AttributeOr("size")});
    }
    return info;
}

bool IsPlainFileName(std::string_view name)
{
    // The length 4 makes the NUL part of the set; without it the view would end before the NUL.
    // "a/b" and "c:x" are refused, while "..x" passes, since only the exact names "." and ".." are
    // special.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\\:\0", 4)) == std::string_view::npos;
}

} // namespace client::UpdaterUtils
