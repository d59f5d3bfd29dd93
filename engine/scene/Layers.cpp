/*
 * Hands out layer numbers by name from one list that the whole program shares under a mutex.
 * Numbers follow the order of first use, so they can differ between runs.
 */
#include "engine/scene/Layers.h"

#include <algorithm>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

// One layer for each bit of LayerMask.
constexpr std::size_t MaxLayers = 32;

struct LayerNames {
    std::mutex mutex;
    std::vector<std::string> names{"Default"};
};

LayerNames& Known()
{
    static LayerNames known;
    return known;
}

} // namespace

int Layers::Index(std::string_view name)
{
    auto& [mutex, names] = Known();
    std::scoped_lock lock(mutex);
    const auto index = static_cast<std::size_t>(std::ranges::find(names, name) - names.begin());
    // The list never grows past MaxLayers, so the search ends at this index only when the list is
    // full and lacks the name.
    if (index == MaxLayers)
        throw std::length_error("no room for the layer " + std::string(name));
    if (index == names.size())
        names.emplace_back(name);
    return static_cast<int>(index);
}

std::string Layers::Name(int layer)
{
    auto& [mutex, names] = Known();
    std::scoped_lock lock(mutex);
    // The sign is checked before the cast. The result is a copy, since the list may move its
    // strings when it grows after the lock is released.
    return layer >= 0 && layer < std::ssize(names) ? names[static_cast<std::size_t>(layer)] : "";
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names)
{
    LayerMask mask;
    for (const std::string_view name : names)
        mask = mask.With(Layers::Index(name));
    return mask;
}

} // namespace engine
