#include "engine/base/Handle.h"

#include <deque>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

struct Generations {
    std::mutex mutex;
    std::deque<std::uint32_t> cells;
    std::vector<std::uint32_t*> unused;
};

// Never freed: handles in static storage may still look at their cell while the process ends.
Generations& Table()
{
    static auto* table = new Generations;
    return *table;
}

} // namespace

Tracked::Tracked()
{
    Generations& table = Table();
    std::scoped_lock lock(table.mutex);
    if (table.unused.empty()) {
        m_life.m_cell = &table.cells.emplace_back(0);
    } else {
        m_life.m_cell = table.unused.back();
        table.unused.pop_back();
    }
    m_life.m_generation = *m_life.m_cell;
}

Tracked::~Tracked()
{
    Expire();
    Generations& table = Table();
    std::scoped_lock lock(table.mutex);
    table.unused.push_back(m_life.m_cell);
}

void Tracked::Expire()
{
    *m_life.m_cell = m_life.m_generation + 1;
}

void ThrowDeadHandle(const Life& life)
{
    throw std::logic_error(life.IsBound() ? "use of a destroyed object" : "use of an unbound handle");
}

} // namespace engine
