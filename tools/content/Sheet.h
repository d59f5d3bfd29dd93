#pragma once

#include "tools/content/Job.h"

#include <span>

// Tab-separated text: a header row of column names, then rows. Lines that are blank or begin with '#' are
// skipped, and "\n" in a cell is a line break.
namespace tools {

struct SheetRow {
    std::string path;
    int line = 0;
    // By column name. Empty cells are left out.
    std::map<std::string, std::string> cells;

    // Empty when there is no such cell.
    std::string Cell(const std::string& column) const;
    // "path:line"
    std::string Place() const;
    [[noreturn]] void Fail(std::string_view message) const { Job::FailIn(path, line, message); }
};

// The rows of the files, joined. Each file may have any of the columns, in any order.
std::vector<SheetRow> ReadSheets(Job& job, std::span<const std::string> paths,
                                 std::span<const std::string> columns);

} // namespace tools
