/*
 * Grows a tree of objects by index and resolves the written references between them. A parent has
 * to be added before its children, and the first object, added with a negative parent, is the root
 * at index 0. The children of an object are listed at that object's own index; Child scans that
 * list alone, while Nearest searches whole subtrees, moving outwards.
 */
#include "tools/content/panels/PanelTree.h"

#include "engine/base/Strings.h"

#include <fmt/format.h>

namespace tools {

int PanelTree::Add(int parent, const std::optional<std::string>& name, const std::string& element)
{
    const int index = static_cast<int>(m_data.objects.size());
    ObjectData object;
    object.parent = parent;
    object.name = name.value_or(element);
    if (parent >= 0) {
        // Only a name made from the element is numbered, and only against its siblings: beside
        // "label" and "label2", the next is "label3". A written name is kept even if a sibling has
        // it.
        for (int number = 2; !name && Child(parent, object.name); ++number)
            object.name = element + std::to_string(number);
        m_children[parent].push_back(index);
    }
    m_data.objects.push_back(std::move(object));
    m_children.emplace_back();
    return index;
}

int PanelTree::Find(int from, std::string_view reference, const Element& where) const
{
    const std::vector<std::string> steps = Split(reference.substr(1), '/');
    std::optional<int> found = from;
    for (const std::string& step : steps) {
        // Nearness counts for the first step only: in "@title/icon", icon must be a direct child
        // of title. Likewise "panel" means the root only as the first step.
        const bool isFirst = &step == &steps.front();
        if (step == "..")
            found = m_data.objects[*found].parent;
        else if (isFirst && step == "panel")
            found = Root;
        else if (step != ".")
            found = isFirst ? Nearest(from, step, where) : Child(*found, step);
        // Catches both a name that was not found and a ".." above the root, whose parent is
        // negative.
        if (found.value_or(-1) < 0)
            where.Fail(fmt::format("there is no object \"{}\"", reference));
    }
    return *found;
}

std::string PanelTree::Reference(int index)
{
    m_data.objects[index].id = std::to_string(index);
    return "@" + m_data.objects[index].id;
}

// The ancestor must really lie above the object, since the recursion ends only on reaching it.
std::string PanelTree::PathBelow(int ancestor, int index, const Element& where) const
{
    const ObjectData& object = m_data.objects[index];
    if (Child(object.parent, object.name) != index)
        where.Fail(fmt::format("two objects side by side are named \"{}\"", object.name));
    return object.parent == ancestor ? object.name
                                     : PathBelow(ancestor, object.parent, where) + "/" + object.name;
}

std::optional<int> PanelTree::Child(int parent, std::string_view name) const
{
    for (const int child : m_children[parent])
        if (m_data.objects[child].name == name)
            return child;
    return std::nullopt;
}

std::optional<int> PanelTree::Nearest(int from, std::string_view name, const Element& where) const
{
    // The children of `top` are searched but not `top` itself, so an object can match its own name
    // only once the search has moved to its parent.
    for (int top = from; top >= 0; top = m_data.objects[top].parent) {
        for (std::vector<int> level = m_children[top]; !level.empty();) {
            std::vector<int> matches;
            std::vector<int> below;
            for (const int index : level) {
                if (m_data.objects[index].name == name)
                    matches.push_back(index);
                below.insert(below.end(), m_children[index].begin(), m_children[index].end());
            }
            // Only matches at the same depth are ambiguous, because a shallower one has already
            // ended the search.
            if (matches.size() > 1)
                where.Fail(fmt::format("\"@{}\" could mean several objects; write @parent/{}", name, name));
            if (!matches.empty())
                return matches.front();
            level = std::move(below);
        }
    }
    return std::nullopt;
}

} // namespace tools
