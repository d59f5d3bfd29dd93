/*
 * Recycles argument lists through one stack that every caller shares. A handle from Get carries
 * Dispose as its deleter, and Dispose clears a list before storing it, so Get can hand out a
 * stored list as it is. The rest edits and reads the values by index.
 */
#include "client/core/CustomParam.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace client {
namespace {

constexpr int DropsPerWarning = 10'000;

std::vector<std::unique_ptr<CustomParam>> pool;
int poolFreeCount = 0;

} // namespace

Pooled<CustomParam> CustomParam::Get()
{
    if (pool.empty())
        return Pooled<CustomParam>(new CustomParam, {&Dispose});
    Pooled<CustomParam> list(pool.back().release(), {&Dispose});
    // The release above left a null pointer in the last slot; without this the next Get would hand
    // it out.
    pool.pop_back();
    return list;
}

void CustomParam::Dispose(CustomParam* list)
{
    std::unique_ptr<CustomParam> idle(list);
    idle->Clear();
    if (pool.size() < MaxPoolCount)
        return pool.push_back(std::move(idle));

    // Logs on the 10,001st list dropped by a full pool, then counts afresh.
    if (++poolFreeCount > DropsPerWarning) {
        Log::Error("CustomParam Pool Warnning");
        poolFreeCount = 0;
    }
    Log::Info("huishou");
}

std::size_t CustomParam::PoolCount()
{
    return pool.size();
}

void CustomParam::Clear()
{
    m_values.clear();
    m_position = 0;
}

void CustomParam::Insert(int index, Param value)
{
    if (index < 0 || index > Count())
        throw std::out_of_range("insertion outside an argument list");
    m_values.insert(m_values.begin() + index, std::move(value));
}

void CustomParam::Remove(int index, int count)
{
    // An index past the end makes the difference negative, which any allowed count exceeds; index
    // + count could overflow instead.
    if (index < 0 || count < 0 || count > Count() - index)
        throw std::out_of_range("removal outside an argument list");
    m_values.erase(m_values.begin() + index, m_values.begin() + index + count);
}

void CustomParam::AddVarlist(const CustomParam& other)
{
    // By index: the other list may be this one.
    for (int i = 0, count = other.Count(); i < count; ++i)
        AddParam(other.GetParam(i));
}

const Param& CustomParam::GetParam(int index) const
{
    return index >= 0 && index < Count() ? m_values[static_cast<std::size_t>(index)] : Param::None;
}

bool CustomParam::Contains(const Param& value) const
{
    return std::ranges::find(m_values, value) != m_values.end();
}

} // namespace client
