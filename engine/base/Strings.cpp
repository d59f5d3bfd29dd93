/*
 * Text helpers that work byte by byte on ASCII rules, so the bytes of multi-byte UTF-8 characters
 * pass through unchanged. Trim returns a view into its argument, which must outlive it; the others
 * that return text return copies.
 */
#include "engine/base/Strings.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::string_view WhiteSpace = " \t\n\v\f\r";

char LowerLetter(char letter)
{
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

} // namespace

std::string_view Trim(std::string_view text)
{
    text.remove_prefix(std::min(text.find_first_not_of(WhiteSpace), text.size()));
    // For blank text the search gives npos, and npos + 1 wraps to 0, leaving an empty view.
    return text.substr(0, text.find_last_not_of(WhiteSpace) + 1);
}

std::string ToLower(std::string_view text)
{
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), LowerLetter);
    return lower;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, {}, LowerLetter, LowerLetter);
}

std::vector<std::string> Split(std::string_view text, char separator)
{
    std::vector<std::string> parts;
    // "a,,b" gives "a", "" and "b"; what follows the last separator is added after the loop.
    for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1))
        parts.emplace_back(text.substr(0, end));
    parts.emplace_back(text);
    return parts;
}

std::vector<std::string> Words(std::string_view text)
{
    std::vector<std::string> words;
    for (text = Trim(text); !text.empty(); text = Trim(text.substr(words.back().size())))
        words.emplace_back(text.substr(0, text.find_first_of(WhiteSpace)));
    return words;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to)
{
    std::string result;
    // An empty `from` would match forever, so the text is then returned unchanged. Inserted text
    // is not searched again.
    for (std::size_t at; !from.empty() && (at = text.find(from)) != text.npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

} // namespace engine
