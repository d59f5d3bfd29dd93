/*
 * Reads a map's file into a recipe and picks out the disguises that its marks place.
 */
#include "tools/content/map/MapRecipe.h"

#include "tools/content/model/RecipeReader.h"

#include <algorithm>

namespace tools {

// The members are made in the order of their declaration, which matters here: xml needs file, and
// root needs both.
MapRecipe::MapRecipe(Job& job, std::string path)
    : file(std::move(path)), xml(job.ReadXml(file)), root(file, xml), book(job)
{
    book.AddPieces(root);
    recipe = ReadRecipe(book, root, {"prop", "spot", "fence"});
}

std::vector<RecipeElement> MapRecipe::Disguises() const
{
    std::vector<RecipeElement> disguises;
    // Going through the book rather than the marks lists a disguise once, however often it is
    // placed.
    for (const RecipeElement& entry : book.Entries()) {
        const auto isPlaced = [&](const RecipeMark& mark) {
            return mark.element.Text("model") == entry.Text("name");
        };
        if (entry.Kind() == "disguise" && std::ranges::any_of(recipe.marks, isPlaced))
            disguises.push_back(entry);
    }
    return disguises;
}

} // namespace tools
