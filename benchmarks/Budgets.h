#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace benchmarks {

enum class Unit { Seconds, Milliseconds, Megabytes, Count, Ratio };

struct Budget {
    std::string_view name;
    double limit;
    Unit unit;
};

// What each benchmark may take, in the order ./bench reports them.
const std::vector<Budget>& Budgets();

// Keeps what a benchmark measured, in the budget's unit. Throws for a name that has no budget.
void Record(std::string_view name, double measured);

// "name measured budget ok" or "... OVER" for each budget that was measured.
std::vector<std::string> Report();

} // namespace benchmarks
