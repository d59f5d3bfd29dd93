#include "client/update/RequestInfo.h"

#include "engine/base/Strings.h"
#include "engine/base/Xml.h"

#include <fmt/format.h>

namespace client::UpdaterUtils {

RequestInfo ParseRequestInfo(std::string_view xml)
{
    const XmlNode document = ParseXml(xml);
    const XmlNode& root = document.Root();
    if (root.name != "patches")
        throw DataError("the pack list's root is <" + root.name + ">, not <patches>");
    RequestInfo info{.appversion = root.AttributeOr("appVersion"),
                     .packversion = ParseNumber<int>(root.AttributeOr("maxVersion")).value_or(0)};
    for (const XmlNode& child : root.children) {
        if (child.kind == XmlNode::Kind::Comment)
            continue;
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
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\\:\0", 4)) == std::string_view::npos;
}

} // namespace client::UpdaterUtils
