#pragma once

#include "engine/base/Math.h"
#include "tools/content/Job.h"

namespace tools {

// An element of a recipe, with the file that it is from. Attributes that cannot be read fail at its line.
class RecipeElement {
public:
    using Numbers = std::vector<float>;

    RecipeElement(const std::string& file, const XmlNode& xml) : m_file(&file), m_xml(&xml) {}

    const std::string& File() const { return *m_file; }
    const XmlNode& Xml() const { return *m_xml; }
    const std::string& Kind() const { return m_xml->name; }
    std::vector<RecipeElement> Children() const;

    bool Has(std::string_view attribute) const { return m_xml->FindAttribute(attribute).has_value(); }
    std::string Text(std::string_view attribute, std::string_view fallback = {}) const;
    std::string Require(std::string_view attribute) const;
    bool Flag(std::string_view attribute, bool fallback = false) const;
    float Number(std::string_view attribute, float fallback) const;
    int Count(std::string_view attribute, int fallback) const;
    // Rows of numbers, separated by semicolons, each of a length within the limits. None when absent.
    std::vector<Numbers> Rows(std::string_view attribute, std::size_t shortest, std::size_t longest) const;
    // "x y z", "across up" or one number for all.
    Vec3 Size(std::string_view attribute, const Vec3& fallback = Vec3(1)) const;
    // "x y z"; zero when absent.
    Vec3 Point(std::string_view attribute) const;
    // "pitch yaw roll" or the yaw alone.
    Quat Rotation(std::string_view attribute) const;

    [[noreturn]] void Fail(std::string_view message) const { Job::FailIn(*m_file, m_xml->line, message); }

private:
    const std::string* m_file;
    const XmlNode* m_xml;
};

} // namespace tools
