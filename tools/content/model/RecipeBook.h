#pragma once

#include "tools/content/Palette.h"
#include "tools/content/model/Recipe.h"

namespace tools {

// The models and pieces of content/models, which any recipe may name.
class RecipeBook {
public:
    explicit RecipeBook(Job& job);
    RecipeBook(const RecipeBook&) = delete;

    // In the order of their files.
    const std::vector<RecipeElement>& Entries() const { return m_entries; }
    // What the element's attribute names; fails at the element when there is no such entry.
    const RecipeElement& Find(const RecipeElement& user, std::string_view attribute) const;
    // Adds the pieces that a map declares for itself.
    void AddPieces(const RecipeElement& root);

    Color FindColor(const RecipeElement& user, std::string_view text) const;

private:
    void Add(const RecipeElement& entry);

    Palette m_palette;
    std::map<std::string, XmlNode> m_files;
    std::vector<RecipeElement> m_entries;
};

} // namespace tools
