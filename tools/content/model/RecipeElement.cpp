/*
 * Reads typed values from the attributes of an XML element. Numbers, sizes and points all go
 * through Rows, which checks every word and the length of each row, so the others can index the
 * result. An element only points to its file name and XML, which makes it cheap to copy, but both
 * must outlive it.
 */
#include "tools/content/model/RecipeElement.h"

#include "engine/base/Strings.h"

#include <fmt/format.h>

namespace tools {

std::vector<RecipeElement> RecipeElement::Children() const
{
    std::vector<RecipeElement> children;
    for (const XmlNode& child : m_xml->children)
        if (child.IsElement())
            children.emplace_back(*m_file, child);
    return children;
}

std::string RecipeElement::Text(std::string_view attribute, std::string_view fallback) const
{
    return m_xml->AttributeOr(attribute, fallback);
}

std::string RecipeElement::Require(std::string_view attribute) const
{
    if (!Has(attribute))
        Fail(fmt::format("<{}> needs {}", Kind(), attribute));
    return Text(attribute);
}

bool RecipeElement::Flag(std::string_view attribute, bool fallback) const
{
    // A present attribute other than "true" counts as false, even if the fallback is true.
    return Has(attribute) ? Text(attribute) == "true" : fallback;
}

float RecipeElement::Number(std::string_view attribute, float fallback) const
{
    return Has(attribute) ? Rows(attribute, 1, 1)[0][0] : fallback;
}

// Fails below 1, so callers can divide by the result.
int RecipeElement::Count(std::string_view attribute, int fallback) const
{
    const int count = Saturate<int>(Number(attribute, static_cast<float>(fallback)));
    if (count < 1)
        Fail(fmt::format("{} must be at least 1", attribute));
    return count;
}

// With limits of 2 and 4, "1 2; 3 4 90" gives the rows {1, 2} and {3, 4, 90}, while "1; 3 4" fails
// at its first row.
std::vector<RecipeElement::Numbers> RecipeElement::Rows(std::string_view attribute, std::size_t shortest,
                                                        std::size_t longest) const
{
    std::vector<Numbers> rows;
    if (!Has(attribute))
        return rows;
    for (const std::string& text : Split(Text(attribute), ';')) {
        Numbers& row = rows.emplace_back();
        for (const std::string& word : Words(text)) {
            const std::optional<float> number = ParseNumber<float>(word);
            if (!number)
                Fail(fmt::format("{}: \"{}\" is not a number", attribute, word));
            row.push_back(*number);
        }
        if (row.size() < shortest || row.size() > longest)
            Fail(fmt::format("{}: \"{}\" has too few or too many numbers", attribute, Trim(text)));
    }
    return rows;
}

Vec3 RecipeElement::Size(std::string_view attribute, const Vec3& fallback) const
{
    if (!Has(attribute))
        return fallback;
    const Numbers row = Rows(attribute, 1, 3)[0];
    // The remainder repeats what is missing: "2" gives (2, 2, 2), and "2 5" gives (2, 5, 2), which
    // is across, up and across again.
    return {row[0], row[1 % row.size()], row[2 % row.size()]};
}

Vec3 RecipeElement::Point(std::string_view attribute) const
{
    const Numbers row = Has(attribute) ? Rows(attribute, 3, 3)[0] : Numbers(3);
    return {row[0], row[1], row[2]};
}

Quat RecipeElement::Rotation(std::string_view attribute) const
{
    // An absent attribute has no words, so it goes through Point and gives zero angles.
    const bool yawOnly = Words(Text(attribute)).size() == 1;
    return FromEuler(yawOnly ? Axis::Up * Number(attribute, 0) : Point(attribute));
}

} // namespace tools
