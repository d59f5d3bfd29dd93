#pragma once

#include "engine/base/Delegate.h"

#include <algorithm>
#include <vector>

namespace engine {

// Delegates called in the order they were added. The walk goes by index over the live list: a callback
// added meanwhile is called too, and one that removes itself makes the walk skip its successor.
template <class... Args>
class CallbackList {
public:
    using Callback = Delegate<void(Args...)>;

    void Add(Callback callback)
    {
        if (m_walks == 0)
            std::erase_if(m_callbacks, [](const Callback& each) { return !each; });
        m_callbacks.push_back(std::move(callback));
    }

    // Removes the most recently added equal callback, if there is one.
    void Remove(const Callback& callback)
    {
        const auto found = std::find(m_callbacks.rbegin(), m_callbacks.rend(), callback);
        if (found != m_callbacks.rend())
            m_callbacks.erase(std::next(found).base());
    }

    bool Contains(const Callback& callback) const { return std::ranges::count(m_callbacks, callback) > 0; }
    std::size_t Size() const { return m_callbacks.size(); }
    void Clear() { m_callbacks.clear(); }

    void operator()(Args... args) const
    {
        const Walk walk(m_walks);
        for (std::size_t i = 0; i < m_callbacks.size(); ++i)
            m_callbacks[i](args...);
    }

private:
    struct Walk {
        explicit Walk(int& counter) : walks(++counter) {}
        ~Walk() { --walks; }
        int& walks;
    };

    std::vector<Callback> m_callbacks;
    mutable int m_walks = 0;
};

} // namespace engine
