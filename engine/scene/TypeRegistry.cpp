/*
 * Records types with their fields and methods, and looks them up by name or by C++ type. A base
 * has to be registered before the types derived from it. Fields are inherited by copying, methods
 * by walking up the bases.
 */
#include "engine/scene/TypeRegistry.h"

#include <algorithm>

namespace engine {

const FieldInfo* TypeInfo::FindField(std::string_view field) const
{
    const auto found = std::ranges::find(fields, field, &FieldInfo::Name);
    return found == fields.end() ? nullptr : found->get();
}

TypeInfo& TypeRegistry::AddType(std::string_view name, std::type_index type, const std::type_info* base)
{
    if (Find(name) || Find(type))
        throw std::logic_error(std::string(name) + " is registered twice");
    const TypeInfo* baseType = base ? Find(*base) : nullptr;
    if (base && !baseType)
        throw std::logic_error(std::string(name) + " is registered before its base");

    TypeInfo& added = m_types.emplace_back(TypeInfo{.name = std::string(name), .base = baseType});
    // Taken as they are now, so the base needs its fields before a derived type is added.
    // FindField can then search a single list.
    if (baseType)
        added.fields = baseType->fields;
    m_byName[added.name] = m_byType[type] = &added;
    return added;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const
{
    const auto found = m_byName.find(name);
    return found == m_byName.end() ? nullptr : found->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const
{
    const auto found = m_byType.find(type);
    return found == m_byType.end() ? nullptr : found->second;
}

const std::any* TypeRegistry::FindBinder(const Tracked& target, std::string_view method,
                                         const std::type_info& binderType) const
{
    // The most derived match wins. A method with the right name but another binder type is passed
    // over, and the search goes on into the bases.
    for (const TypeInfo* type = TypeOf(target); type; type = type->base)
        for (const MethodInfo& candidate : type->methods)
            if (candidate.name == method && candidate.binder.type() == binderType)
                return &candidate.binder;
    return nullptr;
}

} // namespace engine
