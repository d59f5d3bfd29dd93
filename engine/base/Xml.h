#pragma once

#include "engine/base/Bytes.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A node of a parsed XML document. Comments are nodes; the declaration and whitespace-only text are not.
struct XmlNode {
    enum class Kind { Document, Element, Text, Comment };

    struct Attribute {
        std::string name;
        std::string value;
    };

    Kind kind = Kind::Element;
    std::string name;
    std::string text;
    std::vector<Attribute> attributes;
    std::vector<XmlNode> children;
    int line = 0;

    bool IsElement() const { return kind == Kind::Element; }
    std::optional<std::string> FindAttribute(std::string_view attribute) const;
    std::string AttributeOr(std::string_view attribute, std::string_view fallback = {}) const;
    void SetAttribute(std::string_view attribute, std::string value);
    // The first child element of that name, or null.
    const XmlNode* Child(std::string_view element) const;
    // The first child element, which a document always has.
    const XmlNode& Root() const;
    // The text of all descendants, comments left out.
    std::string InnerText() const;
};

struct XmlError : DataError {
    XmlError(const std::string& message, int atLine) : DataError(message), line(atLine) {}
    int line;
};

// Gives the document node, or throws XmlError. No DTD or external entity is read.
XmlNode ParseXml(std::string_view text);
// Makes a text safe inside an element or a double-quoted attribute.
std::string EscapeXml(std::string_view text);

} // namespace engine
