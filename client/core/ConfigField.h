#pragma once

#include "client/core/Client.h"
#include "engine/base/Math.h"
#include "engine/base/Strings.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

// Lists, inside a record, the members that data can set. The readers and the content compiler all go by it.
#define HIDESEEK_FIELDS(...)                                                                                 \
    auto ListFields(auto use)                                                                                \
    {                                                                                                        \
        return use(#__VA_ARGS__, __VA_ARGS__);                                                               \
    }

// Everything here is inline, so that the content compiler need not link the client.
namespace client {

// One member of one record.
struct ConfigField {
    using Target = std::variant<std::string*, std::optional<std::string>*, bool*, std::int32_t*,
                                std::int64_t*, std::uint32_t*, std::uint64_t*, float*, double*, Vec3*,
                                std::vector<std::string>*, std::vector<Vec3>*>;

    std::string name;
    Target target;

    std::string_view TypeName() const
    {
        constexpr std::string_view Names[] = {"string", "string", "bool",   "int",    "long",     "uint",
                                              "ulong",  "float",  "double", "vector", "string[]", "vector[]"};
        static_assert(std::size(Names) == std::variant_size_v<Target>);
        return Names[target.index()];
    }
};

// Pairs the names of a comma-separated list with their members.
inline std::vector<ConfigField> NameFields(std::string_view names,
                                           std::span<const ConfigField::Target> targets)
{
    std::vector<ConfigField> fields;
    for (const std::string& name : Split(names, ','))
        fields.push_back({std::string(Trim(name)), targets[fields.size()]});
    return fields;
}

// In the order of their declaration. They point into the record.
template <class Record>
std::vector<ConfigField> FieldsOf(Record& record)
{
    return record.ListFields([](std::string_view names, auto&... members) {
        const ConfigField::Target targets[] = {&members...};
        return NameFields(names, targets);
    });
}

// Null when there is none of exactly that name.
inline const ConfigField* FindField(std::span<const ConfigField> fields, std::string_view name)
{
    for (const ConfigField& field : fields)
        if (field.name == name)
            return &field;
    return nullptr;
}

// The order of a binary row: by name without regard to case, '_' before digits before letters, and lower
// case first where nothing else differs.
inline std::vector<ConfigField> InRowOrder(std::vector<ConfigField> fields)
{
    std::sort(fields.begin(), fields.end(), [](const ConfigField& a, const ConfigField& b) {
        const std::string left = ReplaceAll(ToLower(a.name), "_", " ");
        const std::string right = ReplaceAll(ToLower(b.name), "_", " ");
        return left != right ? left < right : a.name > b.name;
    });
    return fields;
}

} // namespace client
