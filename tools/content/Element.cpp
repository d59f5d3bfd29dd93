/*
 * Converts parsed XML into elements that carry their own file and line, and reads typed values out
 * of their attributes. A caller takes the attributes it knows and then calls ExpectNoAttributes,
 * which reports a leftover as unknown. Failed checks go through Fail, which throws with the
 * element's own place.
 */
#include "tools/content/Element.h"

#include "engine/base/Strings.h"

#include <fmt/format.h>

#include <algorithm>

namespace tools {

namespace {

// Joins the text that lies directly in the node; text inside a child element stays with that
// child. Other kinds of node are dropped.
Element Convert(const XmlNode& node, const std::string& file)
{
    Element element{node.name, node.name, node.attributes, {}, {}, file, node.line};
    for (const XmlNode& child : node.children) {
        if (child.IsElement())
            element.children.push_back(Convert(child, file));
        else if (child.kind == XmlNode::Kind::Text)
            element.text += child.text;
    }
    return element;
}

} // namespace

Element Element::Read(Job& job, const std::string& path)
{
    return Convert(job.ReadXml(path), path);
}

std::optional<std::string> Element::Find(std::string_view attribute) const
{
    const auto found = std::ranges::find(attributes, attribute, &XmlNode::Attribute::name);
    return found == attributes.end() ? std::nullopt : std::optional(found->value);
}

std::string Element::Require(std::string_view attribute) const
{
    const std::optional<std::string> value = Find(attribute);
    if (!value)
        Fail(fmt::format("<{}> needs the attribute \"{}\"", name, attribute));
    return *value;
}

void Element::Set(std::string_view attribute, std::string value)
{
    const auto found = std::ranges::find(attributes, attribute, &XmlNode::Attribute::name);
    if (found == attributes.end())
        attributes.push_back({std::string(attribute), std::move(value)});
    else
        found->value = std::move(value);
}

std::optional<std::string> Element::Take(std::string_view attribute)
{
    std::optional<std::string> value = Find(attribute);
    // Find has copied the first match by now; this removes any further ones of the same name too.
    std::erase_if(attributes, [&](const XmlNode::Attribute& each) { return each.name == attribute; });
    return value;
}

bool Element::TakeFlag(std::string_view attribute)
{
    // A missing flag counts as false, but any word other than the two fails.
    const std::string value = Take(attribute).value_or("false");
    if (value != "true" && value != "false")
        Fail(fmt::format("\"{}\" is true or false", attribute));
    return value == "true";
}

void Element::ExpectNoAttributes() const
{
    if (!attributes.empty())
        Fail(fmt::format("unknown attribute \"{}\"", attributes.front().name));
}

std::vector<float> Element::Numbers(std::string_view value) const
{
    std::vector<float> numbers;
    // A value without words gives an empty list, so callers that need numbers check how many came
    // back.
    for (const std::string& word : Words(value)) {
        const std::optional<float> number = ParseNumber<float>(word);
        if (!number)
            Fail(fmt::format("\"{}\" is not a number", word));
        numbers.push_back(*number);
    }
    return numbers;
}

Vec4 Element::Sides(std::string_view value) const
{
    const std::vector<float> numbers = Numbers(value);
    const std::size_t count = numbers.size();
    if (count != 1 && count != 2 && count != 4)
        Fail(fmt::format("\"{}\" is not one, two or four numbers", value));
    // The indexes wrap around the count: "4 8" picks 0, 1, 0, 1 and gives left 4, top 8, right 4,
    // bottom 8. The check above also keeps the count from being zero here.
    return {numbers[0], numbers[1 % count], numbers[2 % count], numbers[3 % count]};
}

} // namespace tools
