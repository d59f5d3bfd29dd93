/*
 * Turns hex mixed with quoted text into bytes, and bytes into plain hex pairs.
 */
#include "tests/support/Hex.h"

#include <fmt/format.h>

namespace tests {

std::string FromHex(std::string_view text)
{
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\'') {
            const std::size_t end = text.find('\'', i + 1);
            bytes += text.substr(i + 1, end - i - 1);
            // Stops on the closing quote, which the loop's own step then passes.
            i = end;
        } else if (text[i] != ' ' && text[i] != '|') {
            // This i++ and the loop's step together pass both digits.
            bytes += static_cast<char>(std::stoi(std::string(text.substr(i++, 2)), nullptr, 16));
        }
    }
    return bytes;
}

std::string ToHex(std::string_view bytes)
{
    std::string text;
    for (const char byte : bytes)
        text += fmt::format("{}{:02X}", text.empty() ? "" : " ", static_cast<unsigned char>(byte));
    return text;
}

} // namespace tests
