#include "engine/base/CompositeFormat.h"

#include "engine/base/Strings.h"
#include "engine/base/Utf8.h"

#include <fmt/format.h>

namespace engine {
namespace {

constexpr int MaxWidth = 1000;

// Cuts the text at the separator and gives what followed it.
std::optional<std::string_view> CutAt(std::string_view& text, char separator)
{
    const std::size_t at = text.find(separator);
    if (at == text.npos)
        return std::nullopt;
    const std::string_view rest = text.substr(at + 1);
    text = text.substr(0, at);
    return rest;
}

// The item is what stands between the braces.
std::string FormatItem(const std::string_view item, const FormatItemSource& source)
{
    std::string_view head = item;
    const std::string_view key = CutAt(head, ':').value_or("");
    const std::optional<int> width = ParseNumber<int>(CutAt(head, ',').value_or("0"));
    const std::optional<std::size_t> index = ParseNumber<std::size_t>(head);
    if (!index || !width || *width < -MaxWidth || *width > MaxWidth || key.find('{') != key.npos)
        throw FormatError(fmt::format("malformed format item {{{}}}", item));

    const std::string text = source(*index, key);
    const auto columns = static_cast<std::size_t>(std::abs(*width));
    const std::string padding(columns - std::min(columns, Utf8::Length16(text)), ' ');
    return *width < 0 ? text + padding : padding + text;
}

} // namespace

std::string FormatComposite(std::string_view format, const FormatItemSource& source)
{
    std::string result;
    for (std::size_t brace; (brace = format.find_first_of("{}")) != format.npos;) {
        result += format.substr(0, brace);
        format.remove_prefix(brace);
        if (format.size() > 1 && format[1] == format[0]) {
            result += format[0];
            format.remove_prefix(2);
            continue;
        }
        const std::size_t close = format.find('}');
        if (close == 0 || close == format.npos)
            throw FormatError("unmatched brace in a format");
        result += FormatItem(format.substr(1, close - 1), source);
        format.remove_prefix(close + 1);
    }
    return result.append(format);
}

std::string FormatComposite(std::string_view format, std::span<const std::string> arguments)
{
    return FormatComposite(format, [arguments](std::size_t index, std::string_view) {
        if (index >= arguments.size())
            throw FormatError(fmt::format("format item {{{}}} has no argument", index));
        return arguments[index];
    });
}

} // namespace engine
