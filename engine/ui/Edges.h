#pragma once

#include "engine/base/Math.h"

#include <string_view>

namespace engine {

class FieldLinks;

template <class T>
struct FieldCodec;

// Widths along the four sides of a rectangle. In an asset: "left top right bottom", "across down" or one
// number for all.
struct Edges {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    Vec2 Lower() const { return {left, bottom}; }
    Vec2 Upper() const { return {right, top}; }
    Vec2 Total() const { return Lower() + Upper(); }
    bool operator==(const Edges&) const = default;
};

template <>
struct FieldCodec<Edges> {
    static Edges Parse(std::string_view text, FieldLinks& links);
};

} // namespace engine
