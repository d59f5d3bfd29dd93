/*
 * Parses XML with pugixml and copies the result into a tree of XmlNode values that own their
 * strings, so nothing refers to the pugixml document once ParseXml returns. ReadChildren walks the
 * source in document order, which lets one LineCounter turn offsets into line numbers in a single
 * pass. The XmlNode methods then search or edit that tree by linear scans where the first match
 * wins.
 */
#include "engine/base/Xml.h"

#include "engine/base/Strings.h"

#include <pugixml.hpp>

#include <algorithm>

namespace engine {
namespace {

// Documents also come from the server, and nodes are copied and freed by recursion.
constexpr int MaxDepth = 128;

// Offsets must not go backwards.
class LineCounter {
public:
    explicit LineCounter(std::string_view text) : m_text(text) {}

    // Counts on from the previous call instead of from the start. A negative offset, or one
    // already passed, gives the current line.
    int LineAt(std::ptrdiff_t offset)
    {
        for (; m_offset < std::min(offset, std::ssize(m_text)); ++m_offset)
            m_line += m_text[static_cast<std::size_t>(m_offset)] == '\n';
        return m_line;
    }

private:
    std::string_view m_text;
    std::ptrdiff_t m_offset = 0;
    int m_line = 1;
};

// The document enters at depth 0 and the root element at 1, so 128 nested elements are accepted
// and the next level throws with that element's line.
void ReadChildren(pugi::xml_node from, XmlNode& parent, LineCounter& lines, int depth)
{
    if (depth > MaxDepth)
        throw XmlError("elements are nested too deeply", parent.line);
    for (const pugi::xml_node source : from.children()) {
        // The reference stays valid during the recursion, which adds to node.children and not to
        // parent.children.
        XmlNode& node = parent.children.emplace_back();
        node.line = lines.LineAt(source.offset_debug());
        if (source.type() != pugi::node_element) {
            // CDATA sections also arrive here and become Text.
            node.kind = source.type() == pugi::node_comment ? XmlNode::Kind::Comment : XmlNode::Kind::Text;
            node.text = source.value();
            continue;
        }
        node.name = source.name();
        for (const pugi::xml_attribute attribute : source.attributes())
            node.attributes.push_back({attribute.name(), attribute.value()});
        ReadChildren(source, node, lines, depth + 1);
    }
}

} // namespace

std::optional<std::string> XmlNode::FindAttribute(std::string_view attribute) const
{
    const auto found = std::ranges::find(attributes, attribute, &Attribute::name);
    return found == attributes.end() ? std::nullopt : std::optional(found->value);
}

std::string XmlNode::AttributeOr(std::string_view attribute, std::string_view fallback) const
{
    // The fallback serves only a missing attribute; one that is present but empty gives the empty
    // text.
    return FindAttribute(attribute).value_or(std::string(fallback));
}

// Replacing keeps the attribute's position; a new one goes last.
void XmlNode::SetAttribute(std::string_view attribute, std::string value)
{
    const auto found = std::ranges::find(attributes, attribute, &Attribute::name);
    if (found == attributes.end())
        attributes.push_back({std::string(attribute), std::move(value)});
    else
        found->value = std::move(value);
}

const XmlNode* XmlNode::Child(std::string_view element) const
{
    const auto found = std::ranges::find(children, element, &XmlNode::name);
    return found == children.end() ? nullptr : &*found;
}

const XmlNode& XmlNode::Root() const
{
    // Skips comments that stand before the root element.
    const auto found = std::ranges::find_if(children, &XmlNode::IsElement);
    if (found == children.end())
        throw XmlError("no root element", line);
    return *found;
}

std::string XmlNode::InnerText() const
{
    // Text is joined in document order without separators, so <a>x<b>y</b></a> gives "xy".
    std::string all = kind == Kind::Text ? text : "";
    for (const XmlNode& child : children)
        all += child.InnerText();
    return all;
}

XmlNode ParseXml(std::string_view text)
{
    pugi::xml_document source;
    const pugi::xml_parse_result result = source.load_buffer(
        text.data(), text.size(), pugi::parse_default | pugi::parse_comments, pugi::encoding_utf8);
    LineCounter lines(text);
    // A failed parse throws before any node is read, so the counter is still at the start and can
    // go to the error's offset.
    if (!result)
        throw XmlError(result.description(), lines.LineAt(result.offset));

    XmlNode document{.kind = XmlNode::Kind::Document};
    ReadChildren(source, document, lines, 0);
    return document;
}

std::string EscapeXml(std::string_view text)
{
    // The ampersand must go first, or the "&" of "&lt;" would be escaped again into "&amp;lt;".
    std::string escaped = ReplaceAll(text, "&", "&amp;");
    escaped = ReplaceAll(escaped, "<", "&lt;");
    escaped = ReplaceAll(escaped, ">", "&gt;");
    return ReplaceAll(escaped, "\"", "&quot;");
}

} // namespace engine
