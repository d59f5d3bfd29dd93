/*
 * Turns the rows of a score record into ScoreRow values, with the ScoreColumns argument telling
 * where each side keeps its figures, and builds the label of name and level.
 */
#include "client/ui/match/ScoreRecords.h"

#include "engine/ui/text/Markup.h"

namespace client {

std::vector<ScoreRow> ReadScoreRecord(KzNetObject* scene, std::string_view record,
                                      const ScoreColumns& columns)
{
    std::vector<ScoreRow> rows;
    const int count = scene ? scene->GetRecordRowNum(record) : 0;
    for (int row = 0; row < count; ++row) {
        const auto cell = [&](int column) { return scene->GetRecordValue(record, row, column); };
        // A column that a side lacks reads as 0: with HiderColumns, num is -1 and gives 0, while
        // time comes from column 3.
        const auto number = [&](int column) { return column < 0 ? 0 : cell(column).GetInt(); };
        rows.push_back({.rguid = cell(0).GetLong(),
                        .name = cell(1).GetString(),
                        .level = cell(2).GetInt(),
                        .num = number(columns.num),
                        .time = number(columns.time),
                        .state = number(columns.state),
                        .rate = number(columns.rate),
                        .goldcoin = number(columns.goldcoin),
                        .exp = number(columns.exp),
                        .guildname = cell(columns.guildname).GetString(),
                        .guildguid = cell(columns.guildguid).GetLong()});
    }
    return rows;
}

std::string NameWithLevel(std::string_view name, int level)
{
    // Only the name is isolated, so markup typed in it does not reach the suffix; level 12 adds
    // "(LV.12)".
    return IsolatedText(name) + "(LV." + std::to_string(level) + ")";
}

} // namespace client
