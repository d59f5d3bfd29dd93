/*
 * Parses the tab-separated emoji index once into a map shared through the singleton, which Find
 * then searches by token.
 */
#include "client/ui/framework/EmojiIndex.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace client {
namespace {

enum Column : std::size_t { TokenColumn = 1, XColumn = 3, YColumn, SizeColumn };

std::optional<EmojiInfo> ReadSquare(const std::vector<std::string>& columns)
{
    // Columns count from 0, so a usable line has at least six.
    if (columns.size() <= SizeColumn)
        return std::nullopt;
    const std::optional<float> x = ParseNumber<float>(columns[XColumn]);
    const std::optional<float> y = ParseNumber<float>(columns[YColumn]);
    const std::optional<float> size = ParseNumber<float>(columns[SizeColumn]);
    return x && y && size ? std::optional(EmojiInfo{*x, *y, *size}) : std::nullopt;
}

} // namespace

void EmojiIndex::LoadOnce(std::string_view text)
{
    EmojiIndex& self = Self();
    // Marked before parsing, so the first text counts as loaded even if none of its lines can be
    // read.
    if (std::exchange(self.m_loaded, true))
        return;
    const std::vector<std::string> lines = Split(text, '\n');
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string> columns = Split(lines[i], '\t');
        if (const std::optional<EmojiInfo> square = ReadSquare(columns))
            self.m_emojis.emplace(columns[TokenColumn], *square);
        else if (!Trim(lines[i]).empty())
            Log::Warning("line {} of the emoji index is malformed", i + 1);
    }
}

const EmojiInfo* EmojiIndex::Find(std::string_view token)
{
    const auto& emojis = Self().m_emojis;
    const auto found = emojis.find(token);
    // The pointer stays valid after loading, as entries are neither added again nor erased.
    return found != emojis.end() ? &found->second : nullptr;
}

} // namespace client
