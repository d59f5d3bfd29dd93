#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// Up to 32 layers. A name gets its number when first used; "Default" is 0.
namespace Layers {
int Index(std::string_view name);
std::string Name(int layer);
} // namespace Layers

struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Only(int layer) { return {1u << (layer & 31)}; }
    static LayerMask Of(std::initializer_list<std::string_view> names);

    constexpr bool Has(int layer) const { return (bits & Only(layer).bits) != 0; }
    constexpr LayerMask With(int layer) const { return {bits | Only(layer).bits}; }
    constexpr LayerMask Without(int layer) const { return {bits & ~Only(layer).bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;
};

} // namespace engine
