#pragma once

#include "engine/scene/FieldCodec.h"

#include <optional>
#include <vector>

namespace engine {

// A value over time. It leaves and meets a key at the key's slope, or in a straight line when it has none.
struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
        std::optional<float> slope{};
    };

    // In order of time.
    std::vector<Key> keys;

    // The time of the last key.
    float Length() const { return keys.empty() ? 0 : keys.back().time; }
    // Holds its first and last values outside the keys; 0 without keys.
    float Evaluate(float time) const;
};

// "time value [slope]" for each key, separated by semicolons: "0 0 0; 0.3 1 0" eases in and out.
template <>
struct FieldCodec<Curve::Key> {
    static Curve::Key Parse(std::string_view text, FieldLinks& links);
};

template <>
struct FieldCodec<Curve> {
    static Curve Parse(std::string_view text, FieldLinks& links);
};

} // namespace engine
