#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace client {

// First in, first out. Unlike a deque, it allocates only when it grows longer than it has ever been.
template <class T>
class RingQueue {
public:
    std::size_t Size() const { return m_size; }
    bool IsEmpty() const { return m_size == 0; }

    void Push(T item)
    {
        if (m_size == m_slots.size()) {
            std::rotate(m_slots.begin(), m_slots.begin() + static_cast<std::ptrdiff_t>(m_first),
                        m_slots.end());
            m_first = 0;
            m_slots.resize(2 * m_size + 1);
        }
        m_slots[(m_first + m_size++) % m_slots.size()] = std::move(item);
    }

    // The queue must not be empty.
    T Pop()
    {
        --m_size;
        return std::move(m_slots[std::exchange(m_first, (m_first + 1) % m_slots.size())]);
    }

private:
    std::vector<T> m_slots;
    std::size_t m_first = 0;
    std::size_t m_size = 0;
};

} // namespace client
