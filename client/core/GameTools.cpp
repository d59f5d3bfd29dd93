/*
 * Writes config text into typed fields and puts unit names behind numbers.
 */
#include "client/core/GameTools.h"

#include "client/core/ConfigField.h"
#include "engine/base/Log.h"

namespace client::GameTools {

void SetField(const ConfigField& field, std::string_view strVal)
{
    // The type of the pointer held by the field picks the branch. Bool comes first because it is
    // arithmetic too and would otherwise reach ParseNumber.
    const auto set = [&]<class T>(T* member) {
        if constexpr (std::is_same_v<T, bool>)
            *member = EqualsIgnoreCase(Trim(strVal), "true");
        else if constexpr (std::is_arithmetic_v<T>)
            *member = ParseNumber<T>(strVal).value_or(0);
        else if constexpr (std::is_convertible_v<std::string, T>)
            *member = std::string(strVal);
        else
            Log::Error("Unsupported config type {}", field.TypeName());
    };
    std::visit(set, field.target);
}

std::string FormatTime(int value, std::string_view name)
{
    // 5 with "m" gives "5m", while 0 and -3 give an empty text.
    return value > 0 ? fmt::format("{}{}", value, name) : "";
}

} // namespace client::GameTools
