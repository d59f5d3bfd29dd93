/*
 * Lists the names of a manifest's fields that are still unbound, in the order of its type's field
 * table.
 */
#include "client/ui/framework/Manifest.h"

namespace client {

std::vector<std::string> Manifest::Unbound() const
{
    std::vector<std::string> names;
    for (const auto& field : m_type->fields)
        if (!field->IsBound(*this))
            names.push_back(field->Name());
    return names;
}

} // namespace client
