/*
 * Copies one row of the player's mail record into plain fields, and reads a letter's attachment
 * text into a list of item ids and amounts. The constructor takes the attachment as raw text; it
 * is parsed only when ItemsOf is called, afresh each time. A bad date or attachment is logged and
 * comes back empty instead of stopping the caller.
 */
#include "client/ui/social/E_Letter.h"

#include "client/net/KzNetObject.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/base/Xml.h"

#include <fmt/chrono.h>

#include <chrono>
#include <cmath>

namespace client {
namespace {

// Days from 1899-12-30, as sent; outside the years 1 to 9999 there is no such date.
std::string DateText(double days)
{
    using namespace std::chrono;
    // Day 0 is 1899-12-30, so the first bound is 0001-01-01 and the last is 10000-01-01, itself
    // excluded.
    constexpr double FirstDay = -693593;
    constexpr double LastDay = 2958466;
    // NaN compares false with both bounds, so it needs the finite test; beyond the bounds the cast
    // to seconds could overflow.
    if (!std::isfinite(days) || days < FirstDay || days >= LastDay) {
        Log::Warning("a letter has a date that cannot be: {}", days);
        return {};
    }
    const sys_days epoch = sys_days(year{1899} / December / 30);
    // The count is continuous and parts of a second are dropped: 1.5 gives 1899-12-31 12:00:00,
    // and -0.25 gives 1899-12-29 18:00:00.
    const auto at = epoch + duration_cast<seconds>(duration<double, days::period>(days));
    return fmt::format("{:%Y-%m-%d %H:%M:%S}", floor<seconds>(at));
}

} // namespace

E_Letter::E_Letter(KzNetObject& player, int index)
{
    const auto cell = [&](int column) { return player.GetRecordValue(recordName, index, column); };
    letter_id = cell(0).GetLong();
    letter_sender = cell(1).GetString();
    letter_title = cell(5).GetString();
    letter_content = cell(6).GetString();
    letter_apdix = cell(7).GetInt();
    letter_appendix = cell(8).GetString();
    letter_date = DateText(cell(9).GetDouble());
    read_flag = cell(10).GetInt();
}

std::vector<MailItem> E_Letter::ItemsOf(std::string_view document)
{
    std::vector<MailItem> items;
    if (document.empty())
        return items;
    XmlNode parsed;
    try {
        parsed = ParseXml(document);
    } catch (const XmlError& error) {
        Log::Warning("a letter's attachment cannot be read: {}", error.what());
        return items;
    }
    const XmlNode& mail = parsed.Root();
    if (mail.name != "mail")
        return items;
    for (const XmlNode& obj : mail.children) {
        if (!obj.IsElement() || obj.name != "obj")
            continue;
        const std::optional<int> id = ParseNumber<int>(obj.AttributeOr("cfg"));
        const std::optional<int> num = ParseNumber<int>(obj.AttributeOr("amount"));
        // Only the bad item is dropped; the items before and after it are still returned.
        if (!id || !num) {
            Log::Warning("a letter's attachment has an item that is no number: cfg \"{}\", amount \"{}\"",
                         obj.AttributeOr("cfg"), obj.AttributeOr("amount"));
            continue;
        }
        items.push_back({*id, *num});
    }
    return items;
}

} // namespace client
