/*
 * Reuses objects by keeping idle ones in a list used as a stack, with ownership passing out
 * through Fetch and back through Put.
 */
#pragma once

#include "client/core/QuickList.h"

#include <concepts>
#include <memory>

namespace client {

template <class T>
concept IPoolableObject = std::default_initializable<T> && requires(T item) { item.Reset(); };

// Keeps a bounded number of idle objects; the last one put is the first fetched. It takes no lock.
template <IPoolableObject T>
class ObjectPool {
public:
    explicit ObjectPool(int size = 10) { SetPoolSize(size); }

    int PoolSize() const { return m_poolSize; }
    int Count() const { return m_pool.Count(); }

    void SetPoolSize(int size)
    {
        // At least one place remains, so a size of 0 or -5 becomes 1.
        m_poolSize = std::max(size, 1);
        while (Count() > m_poolSize)
            m_pool.RemoveAt(Count() - 1);
    }

    std::unique_ptr<T> Fetch()
    {
        if (Count() == 0)
            return std::make_unique<T>();
        // The pointer is moved out first; RemoveAt then drops only an emptied slot.
        std::unique_ptr<T> item = std::move(m_pool[Count() - 1]);
        m_pool.RemoveAt(Count() - 1);
        return item;
    }

    void Put(std::unique_ptr<T> item)
    {
        // The item must not be null. It is reset even when the pool is full, and then freed on
        // return.
        item->Reset();
        if (Count() < m_poolSize)
            m_pool.Add(std::move(item));
    }

    void Clear() { m_pool.Clear(); }

private:
    int m_poolSize = 0;
    QuickList<std::unique_ptr<T>> m_pool;
};

} // namespace client
