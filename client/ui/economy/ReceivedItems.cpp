/*
 * Turns the server's text list of granted items into the flat id and count pairs that GetItemPanel
 * reads, and opens that panel with them.
 */
#include "client/ui/economy/ReceivedItems.h"

#include "client/ui/framework/PanelManager.h"
#include "engine/base/Log.h"

#include <charconv>
#include <optional>
#include <ranges>

namespace client {
namespace {

// The whole text must be one number that fits an int: "12" passes, while "12a", " 12", "+12" and
// an empty text give nothing. A minus sign is accepted.
std::optional<int> ReadDecimal(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

} // namespace

Pooled<CustomParam> ReadReceivedItems(std::string_view list)
{
    Pooled<CustomParam> items = CustomParam::Of();
    for (const auto entry : std::views::split(list, ';')) {
        const std::string_view pair(entry.begin(), entry.end());
        const std::size_t comma = pair.find(',');
        // Exactly one comma is required. The empty piece after a closing ';' ends here, without a
        // log entry.
        if (comma == std::string_view::npos || pair.find(',', comma + 1) != std::string_view::npos)
            continue;
        const std::optional<int> id = ReadDecimal(pair.substr(0, comma));
        const std::optional<int> count = ReadDecimal(pair.substr(comma + 1));
        if (!id || !count) {
            Log::Warning("skipped the granted item \"{}\"", pair);
            continue;
        }
        // Added only once both numbers are known, so the pairs cannot shift.
        items->AddInt(*id);
        items->AddInt(*count);
    }
    return items;
}

void ShowReceivedItems(std::string_view list)
{
    PanelManager::OpenPanel("GetItemPanel", UILAYER::NORMAL, ReadReceivedItems(list));
}

} // namespace client
