#pragma once

#include "tools/content/Element.h"

namespace tools {

// The objects of a panel while it is compiled, and the ways to find one from another.
class PanelTree {
public:
    static constexpr int Root = 0;

    // Without a name, the object is named after its element: "label", "label2"...
    int Add(int parent, const std::optional<std::string>& name, const std::string& element);

    ObjectData& operator[](int index) { return m_data.objects[index]; }
    const TemplateData& Data() const { return m_data; }

    // The object that "@name" or "@name/below" means at `from`: the nearest of that name inside `from`, or
    // else inside its parent, and so on. "@." is `from`, "@.." its parent and "@panel" the root.
    int Find(int from, std::string_view reference, const Element& where) const;
    // What a field calls the object.
    std::string Reference(int index);
    // Fails unless the path leads to the object, which it would not past an earlier sibling of the same name.
    std::string PathBelow(int ancestor, int index, const Element& where) const;

private:
    std::optional<int> Child(int parent, std::string_view name) const;
    std::optional<int> Nearest(int from, std::string_view name, const Element& where) const;

    TemplateData m_data;
    std::vector<std::vector<int>> m_children;
};

} // namespace tools
