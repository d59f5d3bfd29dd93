#pragma once

#include "client/config/ConfigLoaderBase.h"
#include "tools/content/Job.h"

namespace tools {

// Writes one of the client's binary tables, row by row.
class TableBytes {
public:
    // The fields of one record, in any order.
    void AddRow(std::vector<client::ConfigField> fields);
    void Emit(Job& job, std::string_view name) const;

private:
    std::string m_rows;
    std::uint32_t m_count = 0;
};

// For a table whose rows are derived from other content.
template <class Loader>
void EmitTable(Job& job, std::vector<typename Loader::Record> rows)
{
    TableBytes table;
    for (auto& row : rows)
        table.AddRow(client::FieldsOf(row));
    table.Emit(job, Loader::AssetName);
}

} // namespace tools
