#pragma once

#include <memory>

namespace engine {

template <class T>
struct GiveBack {
    void (*toPool)(T*) = nullptr;

    void operator()(T* item) const { toPool(item); }
};

// A thing on loan from a pool, which gets it back when the handle goes: Pooled<T>(item, {&ToPool}).
template <class T>
using Pooled = std::unique_ptr<T, GiveBack<T>>;

} // namespace engine
