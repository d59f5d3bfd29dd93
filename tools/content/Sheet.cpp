/*
 * Reads tab-separated files into one list of rows that remember their path and line for error
 * messages. ReadSheets takes the first line that is neither blank nor a comment as the header and
 * has CheckHeader test it. Fill then keys the cells of each later row by column name. The header
 * is read afresh for each file.
 */
#include "tools/content/Sheet.h"

#include "engine/base/Strings.h"

#include <fmt/format.h>

#include <algorithm>

namespace tools {

namespace {

void CheckHeader(const SheetRow& place, std::span<const std::string> header,
                 std::span<const std::string> columns)
{
    for (const std::string& name : header) {
        if (std::ranges::count(columns, name) == 0)
            place.Fail(fmt::format("unknown column \"{}\"; there are: {}", name, fmt::join(columns, " ")));
        if (std::ranges::count(header, name) > 1)
            place.Fail(fmt::format("the column {} is there twice", name));
    }
}

void Fill(SheetRow& row, std::span<const std::string> header, std::span<const std::string> cells)
{
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // Empty cells are passed over before the width check, so extra tabs at the end of a row do
        // no harm.
        if (cells[i].empty())
            continue;
        if (i >= header.size())
            row.Fail(fmt::format("{} cells for {} columns", cells.size(), header.size()));
        row.cells[header[i]] = ReplaceAll(cells[i], "\\n", "\n");
    }
}

} // namespace

std::string SheetRow::Cell(const std::string& column) const
{
    return cells.contains(column) ? cells.at(column) : "";
}

std::string SheetRow::Place() const
{
    return fmt::format("{}:{}", path, line);
}

std::vector<SheetRow> ReadSheets(Job& job, std::span<const std::string> paths,
                                 std::span<const std::string> columns)
{
    std::vector<SheetRow> rows;
    for (const std::string& path : paths) {
        std::vector<std::string> header;
        int line = 0;
        for (const std::string& text : Split(ReplaceAll(job.Read(path), "\r\n", "\n"), '\n')) {
            // Counted before any line is skipped, so the numbers match the file.
            SheetRow row{path, ++line};
            if (Trim(text).empty() || text.starts_with('#'))
                continue;
            if (header.empty()) {
                header = Split(Trim(text), '\t');
                CheckHeader(row, header, columns);
            } else {
                // The row is not trimmed: a leading tab means an empty first cell, and trimming
                // would shift the others left.
                Fill(row, header, Split(text, '\t'));
                rows.push_back(std::move(row));
            }
        }
    }
    return rows;
}

} // namespace tools
