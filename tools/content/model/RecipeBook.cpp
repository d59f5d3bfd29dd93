/*
 * Loads every recipe file under models and finds entries by name. Entries of all kinds share one
 * set of names, so a recipe can also take its contents from a whole model.
 */
#include "tools/content/model/RecipeBook.h"

#include <fmt/format.h>

namespace tools {

RecipeBook::RecipeBook(Job& job) : m_palette(job)
{
    for (const std::string& path : job.List("models")) {
        if (!path.ends_with(".xml"))
            continue;
        // Elements keep pointers to this path and this XML. A std::map never moves its items, so
        // they stay valid while later files are added.
        const auto& [file, root] = *m_files.emplace(path, job.ReadXml(path)).first;
        for (const RecipeElement& entry : RecipeElement(file, root).Children())
            Add(entry);
    }
}

// The result refers into the list of entries, so it must not be kept across AddPieces, which may
// move them.
const RecipeElement& RecipeBook::Find(const RecipeElement& user, std::string_view attribute) const
{
    const std::string name = user.Require(attribute);
    for (const RecipeElement& entry : m_entries)
        if (entry.Text("name") == name)
            return entry;
    user.Fail(fmt::format("there is no {} \"{}\"", attribute, name));
}

void RecipeBook::AddPieces(const RecipeElement& root)
{
    for (const RecipeElement& child : root.Children())
        if (child.Kind() == "piece")
            Add(child);
}

Color RecipeBook::FindColor(const RecipeElement& user, std::string_view text) const
{
    const std::optional<Color> color = m_palette.Find(text);
    if (!color)
        user.Fail(fmt::format("there is no colour \"{}\"", text));
    return *color;
}

// A second entry of the same name fails, whatever its kind, and the message tells which file had
// it first.
void RecipeBook::Add(const RecipeElement& entry)
{
    const std::string name = entry.Require("name");
    for (const RecipeElement& other : m_entries)
        if (other.Text("name") == name)
            entry.Fail(fmt::format("\"{}\" is already in {}", name, other.File()));
    m_entries.push_back(entry);
}

} // namespace tools
