/*
 * Finds listed words in a text and stars them out. Both searches decode the UTF-8 first, so
 * positions and lengths count characters rather than bytes, and use a character's entry in the
 * table to skip places where no word can begin.
 */
#include "client/config/SensitiveCfgLoader.h"

#include "engine/base/Utf8.h"

#include <algorithm>

namespace client {

std::string SensitiveCfgLoader::FromatDirtyLanguage(std::string_view language) const
{
    bool isFormat = false;
    return FormatDirtyLanguage(m_data, language, isFormat);
}

bool SensitiveCfgLoader::ContainDirtyLanguage(std::string_view language) const
{
    const std::u32string text = Utf8::Decode(language);
    // From a listed first character every length up to the end of the text is tried, so a word is
    // also found inside a longer one.
    for (std::size_t start = 0; start < text.size(); ++start)
        if (const auto listed = m_data.find(text[start]); listed != m_data.end())
            for (std::size_t length = 1; start + length <= text.size(); ++length)
                if (std::ranges::count(listed->second, text.substr(start, length)) > 0)
                    return true;
    return false;
}

std::string SensitiveCfgLoader::FormatDirtyLanguage(const WordTable& words, std::string_view language,
                                                    bool& isFormat)
{
    const std::u32string original = Utf8::Decode(language);
    std::u32string text = original;
    for (std::size_t start = 0; start < text.size(); ++start) {
        const auto listed = words.find(text[start]);
        if (listed == words.end())
            continue;
        // The shortest match wins: with "bad" and "badge" listed, "badge" becomes "***ge", since
        // the stars hide the longer word from the later lengths.
        for (std::size_t length = 1; start + length <= text.size(); ++length) {
            const std::u32string word = text.substr(start, length);
            if (std::ranges::count(listed->second, word) == 0)
                continue;
            // Stars out the later occurrences too. The length of the text stays the same, so start
            // remains valid, and going on at at + length ends the loop even for a word made of
            // stars.
            for (std::size_t at = text.find(word); at != text.npos; at = text.find(word, at + length))
                text.replace(at, length, length, U'*');
        }
    }
    // Encoding again would alter malformed bytes in a text that is otherwise untouched.
    const std::string result = text == original ? std::string(language) : Utf8::Encode(text);
    // isFormatbyStar is true for an empty text, hence the extra test. A text that came in as "**"
    // also sets the flag.
    isFormat = !result.empty() && isFormatbyStar(result);
    return result;
}

bool SensitiveCfgLoader::isFormatbyStar(std::string_view language)
{
    return language.find_first_not_of('*') == language.npos;
}

} // namespace client
