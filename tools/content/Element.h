#pragma once

#include "engine/base/Math.h"
#include "tools/content/Job.h"

namespace tools {

// An XML element that remembers where it was written, however many pieces it has passed through.
struct Element {
    std::string name;
    // The name before pieces were expanded.
    std::string writtenAs;
    std::vector<XmlNode::Attribute> attributes;
    std::vector<Element> children;
    // The element's own text, as in SVG's <text>.
    std::string text;
    std::string file;
    int line = 0;

    static Element Read(Job& job, const std::string& path);
    // A new element whose mistakes are reported at this one's line.
    Element Make(const std::string& element, std::vector<XmlNode::Attribute> withAttributes) const
    {
        return {element, element, std::move(withAttributes), {}, {}, file, line};
    }

    // By convention, an element that begins with a capital is a component of the object around it.
    bool IsComponent() const { return name.front() >= 'A' && name.front() <= 'Z'; }

    std::optional<std::string> Find(std::string_view attribute) const;
    std::string Require(std::string_view attribute) const;
    void Set(std::string_view attribute, std::string value);
    // Removes the attribute, so that those left at the end are known to be mistakes.
    std::optional<std::string> Take(std::string_view attribute);
    bool TakeFlag(std::string_view attribute);
    void ExpectNoAttributes() const;

    // The blank-separated numbers of one of the element's attributes.
    std::vector<float> Numbers(std::string_view value) const;
    // Left, top, right and bottom, written as "all", "horizontal vertical" or all four.
    Vec4 Sides(std::string_view value) const;

    [[noreturn]] void Fail(std::string_view message) const { Job::FailIn(file, line, message); }
};

} // namespace tools
