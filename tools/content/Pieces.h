#pragma once

#include "tools/content/Element.h"

namespace tools {

// What panels and pictures share: elements defined in terms of others, named sets of attributes, repetition
// and conditions. docs/panels.md describes them.
class Pieces {
public:
    // Learns the <piece> and <style> elements of every file in the folder.
    Pieces(Job& job, const std::string& folder);

    // Gives the file's root with only plain elements left below it. The file may define pieces of its own.
    Element Expand(Element root);

private:
    struct Scope {
        std::map<std::string, std::string, std::less<>> values;
        // The piece's user, whose children go into the slots; null outside a piece.
        Element* user = nullptr;
        int depth = 0;
    };

    void Learn(Element& root);
    void ExpandChildren(const Element& source, const Scope& scope, std::vector<Element>& into) const;
    void ExpandOnce(const Element& source, const Scope& scope, std::vector<Element>& into) const;
    Element Fill(const Element& source, const Scope& scope) const;
    Element Resolve(Element element, int depth) const;
    void ApplyStyles(Element& element, int depth) const;

    std::map<std::string, Element> m_pieces;
    std::map<std::string, Element> m_styles;
};

} // namespace tools
