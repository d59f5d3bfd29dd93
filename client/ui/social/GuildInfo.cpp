/*
 * Turns guild data into plain structs, from two sources. The Read methods take values off a server
 * message in wire order, while GuildDocuments reads the attributes of configuration rows in XML.
 * BandOf and LevelOf then search the rows that were read, and ShownId shortens a role id for
 * display.
 */
#include "client/ui/social/GuildInfo.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/base/Xml.h"

namespace client {
namespace {

// A missing attribute gives 0 silently, while one that is present but no number gives 0 with a
// warning. Surrounding blanks are trimmed first, so " 12 " reads as 12.
int Number(const XmlNode& node, std::string_view attribute)
{
    const std::optional<std::string> text = node.FindAttribute(attribute);
    if (!text)
        return 0;
    const std::optional<int> value = ParseNumber<int>(Trim(*text));
    if (!value)
        Log::Warning("the guild's {} has a {} that is no number: \"{}\"", node.name, attribute, *text);
    return value.value_or(0);
}

// The rows are the children of the document's first element.
std::vector<const XmlNode*> Rows(const XmlNode& document)
{
    std::vector<const XmlNode*> rows;
    for (const XmlNode& top : document.children)
        if (top.IsElement()) {
            for (const XmlNode& row : top.children)
                if (row.IsElement())
                    rows.push_back(&row);
            // Only the first element is searched; elements beside it are ignored.
            break;
        }
    return rows;
}

} // namespace

GuildInfo GuildInfo::Read(CustomParam& args)
{
    GuildInfo info;
    // Each argument takes the next value, so this order is the wire's and not that of the fields.
    // Swapping two arguments of the same type would still compile and mix up their values.
    args.ReadNextInto(info.guildname, info.guildrguid, info.guildicon, info.guildlevel, info.cur_num,
                      info.max_num, info.captainname, info.creatorname, info.notice, info.grade, info.weekly,
                      info.daily, info.is_join_direct);
    return info;
}

GuildPlayerInfo GuildPlayerInfo::Read(CustomParam& args)
{
    GuildPlayerInfo info;
    args.ReadNextInto(info.name, info.rguid, info.role_key, info.icon, info.level, info.position, info.weekly,
                      info.daily, info.online, info.last_online);
    return info;
}

ApplyInfo ApplyInfo::Read(CustomParam& args)
{
    ApplyInfo info;
    args.ReadNextInto(info.name, info.rguid, info.level, info.rolekey, info.icon, info.viplevel,
                      info.fightpower);
    return info;
}

GuildNeedInfo GuildDocuments::ReadNeed(const XmlNode& document)
{
    const std::vector<const XmlNode*> rows = Rows(document);
    // A document without rows leaves every field at its default, and rows after the first are not
    // read.
    if (rows.empty())
        return {};
    const XmlNode& row = *rows.front();
    return {
        .NeedLevel = Number(row, "NeedLevel"),
        .NeedCapital = Number(row, "NeedCapital"),
        .ChangeAnnounce = Number(row, "ChangeAnnounce"),
        .DefaultAvatar = row.AttributeOr("DefaultAvatar"),
        .DissolutionTime = Number(row, "DissolutionTime"),
        .TransferTime = Number(row, "TransferTime"),
        .SignInActiveValue = row.AttributeOr("SignInActiveValue"),
        .OnlineActiveValue = row.AttributeOr("OnlineActiveValue"),
    };
}

std::vector<GuildLevelInfo> GuildDocuments::ReadLevels(const XmlNode& document)
{
    std::vector<GuildLevelInfo> levels;
    for (const XmlNode* row : Rows(document))
        levels.push_back({Number(*row, "Level"), Number(*row, "UpgradeCost"), Number(*row, "MaxMember"),
                          Number(*row, "MaxEliteMember"), row->AttributeOr("GuildAvatar")});
    return levels;
}

std::vector<GuildActiveInfo> GuildDocuments::ReadActive(const XmlNode& document)
{
    std::vector<GuildActiveInfo> bands;
    for (const XmlNode* row : Rows(document)) {
        GuildActiveInfo band{.Active = row->AttributeOr("Active"),
                             .GuildGrade = Number(*row, "GuildGrade"),
                             .GuildStar = Number(*row, "GuildStar"),
                             .GoldAddPercent = Number(*row, "GoldAddPercent"),
                             .ExpAddPercent = Number(*row, "ExpAddPercent")};
        const std::vector<std::string> limits = Split(band.Active, '~');
        // "100~200" gives 100 and 200. A lone "500" gives 500 and 0 with a warning, a band that no
        // weekly value can fall into.
        const auto limit = [&](std::size_t i) {
            const std::optional<int> value =
                i < limits.size() ? ParseNumber<int>(Trim(limits[i])) : std::nullopt;
            if (!value)
                Log::Warning("the guild's activity band \"{}\" has no number at {}", band.Active, i);
            return value.value_or(0);
        };
        band.ActiveMin = limit(0);
        band.ActiveMax = limit(1);
        bands.push_back(std::move(band));
    }
    return bands;
}

GuildActiveInfo GuildDocuments::BandOf(const std::vector<GuildActiveInfo>& bands, int weekly)
{
    for (const GuildActiveInfo& band : bands)
        if (band.ActiveMin <= weekly && weekly <= band.ActiveMax)
            return band;
    return {};
}

const GuildLevelInfo* GuildDocuments::LevelOf(const std::vector<GuildLevelInfo>& levels, int level)
{
    const auto found = std::ranges::find(levels, level, &GuildLevelInfo::Level);
    // The pointer leads into the caller's vector and is void once that vector is gone or
    // reallocates.
    return found == levels.end() ? nullptr : &*found;
}

std::string ShownId(std::int64_t rguid)
{
    std::string digits = std::to_string(rguid);
    // 123456789 becomes "ID:12345", while 1234 has no digits to spare and stays "ID:1234".
    if (digits.size() > 4)
        digits.resize(digits.size() - 4);
    return "ID:" + digits;
}

} // namespace client
