/*
 * Wraps a vector with int indices, its own growth steps and removals that ignore what is not
 * there.
 */
#pragma once

#include <algorithm>
#include <span>
#include <vector>

namespace client {

// An array list that allocates rarely: it starts with 8 slots and grows by doubling, to 32 at least.
template <class T>
class QuickList {
public:
    explicit QuickList(std::size_t capacity = 8) { m_buffer.reserve(capacity); }

    int Count() const { return static_cast<int>(m_buffer.size()); }
    std::size_t Capacity() const { return m_buffer.capacity(); }
    // Throws std::out_of_range for a bad index; a negative one turns into a huge unsigned number
    // and fails the same way.
    T& operator[](int index) { return m_buffer.at(static_cast<std::size_t>(index)); }
    const T& operator[](int index) const { return m_buffer.at(static_cast<std::size_t>(index)); }

    void Add(T item)
    {
        // By default the capacity goes 8, 32, 64, 128; after Release it starts again at 32.
        if (m_buffer.size() == Capacity())
            m_buffer.reserve(std::max<std::size_t>(2 * Capacity(), 32));
        m_buffer.push_back(std::move(item));
    }

    // The first equal item only.
    void Remove(const T& item)
    {
        // For an absent item the index equals Count, which RemoveAt ignores.
        RemoveAt(static_cast<int>(std::ranges::find(m_buffer, item) - m_buffer.begin()));
    }

    void RemoveAt(int index)
    {
        if (index >= 0 && index < Count())
            m_buffer.erase(m_buffer.begin() + index);
    }

    void Clear() { m_buffer.clear(); }
    void Release() { m_buffer = std::vector<T>(); }
    void Trim() { m_buffer.shrink_to_fit(); }

    // The span views the list's own storage, so an Add that reallocates leaves it dangling.
    std::span<T> ToArray()
    {
        Trim();
        return m_buffer;
    }

private:
    std::vector<T> m_buffer;
};

} // namespace client
