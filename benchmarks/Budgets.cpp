/*
 * Holds the limit of each benchmark and the figures measured in this run, and sets them side by
 * side for the report. Record files a figure under its budget's name; Report walks the budgets, so
 * its order does not depend on that of the tests, and a benchmark that recorded nothing gets no
 * line.
 */
#include "benchmarks/Budgets.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <stdexcept>

namespace benchmarks {
namespace {

std::map<std::string_view, double>& Measured()
{
    static std::map<std::string_view, double> measured;
    return measured;
}

std::string Format(double value, Unit unit)
{
    switch (unit) {
    case Unit::Seconds: return fmt::format("{:.2f}s", value);
    case Unit::Milliseconds: return fmt::format("{:.1f}ms", value);
    case Unit::Megabytes: return fmt::format("{:.1f}MB", value);
    case Unit::Count: return fmt::format("{:g}", value);
    case Unit::Ratio: return fmt::format("{:.2f}", value);
    }
    // Reached only by a unit without a case above, which would print as nothing.
    return {};
}

} // namespace

const std::vector<Budget>& Budgets()
{
    static const std::vector<Budget> budgets = {
        {"launch", 0.8, Unit::Seconds},          {"match_frame", 12, Unit::Milliseconds},
        {"match_cpu", 40, Unit::Milliseconds},   {"match_logic", 2, Unit::Milliseconds},
        {"match_memory", 220, Unit::Megabytes},  {"scene_entry", 0.5, Unit::Seconds},
        {"panel_open", 33, Unit::Milliseconds},  {"list_frame", 33, Unit::Milliseconds},
        {"message_allocations", 0, Unit::Count}, {"update_ratio", 1.25, Unit::Ratio},
        {"cycle_growth", 2, Unit::Megabytes},
    };
    return budgets;
}

void Record(std::string_view name, double measured)
{
    const auto budget = std::ranges::find(Budgets(), name, &Budget::name);
    if (budget == Budgets().end())
        throw std::invalid_argument(fmt::format("no budget named {}", name));
    // The key is the budget's own name, since the map holds views and the caller's text may be
    // gone by the time of the report. A second figure for the same name replaces the first.
    Measured()[budget->name] = measured;
}

std::vector<std::string> Report()
{
    std::vector<std::string> lines;
    for (const Budget& budget : Budgets()) {
        const auto measured = Measured().find(budget.name);
        if (measured == Measured().end())
            continue;
        // The figures are compared unrounded, and the limit itself still passes: 12.04 against 12
        // prints "12.0ms 12.0ms OVER".
        lines.push_back(fmt::format("{} {} {} {}", budget.name, Format(measured->second, budget.unit),
                                    Format(budget.limit, budget.unit),
                                    measured->second <= budget.limit ? "ok" : "OVER"));
    }
    return lines;
}

} // namespace benchmarks
