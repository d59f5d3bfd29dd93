/*
 * Samples keyed curves and reads them from field text. Evaluate relies on the time order that
 * parsing a curve enforces; keys filled in by code must keep it themselves.
 */
#include "engine/scene/Curve.h"

#include <algorithm>

namespace engine {

float Curve::Evaluate(float time) const
{
    if (keys.empty())
        return 0;
    // Finds the first key strictly later than time, so span is never zero below, and of two keys
    // at one time the second takes over from that moment.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return keys.front().value;
    if (next == keys.end())
        return keys.back().value;

    // A straight line, bent by how far each end's slope differs from it.
    const Key& from = *std::prev(next);
    const float span = next->time - from.time;
    const float rise = next->value - from.value;
    const auto bend = [&](const Key& key) { return key.slope ? *key.slope * span - rise : 0; };
    const float t = (time - from.time) / span;
    // For "0 0 0; 0.3 1 0" at 0.075, t is 0.25 and both bends are -1: 0.25 + 0.1875 * (-0.75 +
    // 0.25) = 0.15625.
    return from.value + rise * t + t * (1 - t) * (bend(from) * (1 - t) - bend(*next) * t);
}

Curve::Key FieldCodec<Curve::Key>::Parse(std::string_view text, FieldLinks& links)
{
    const std::vector<std::string> words = Words(text);
    if (words.size() != 2 && words.size() != 3)
        ThrowBadField(text, "a time, a value and perhaps a slope");
    Curve::Key key{ParseField<float>(words[0], links), ParseField<float>(words[1], links)};
    if (words.size() == 3)
        key.slope = ParseField<float>(words[2], links);
    return key;
}

Curve FieldCodec<Curve>::Parse(std::string_view text, FieldLinks& links)
{
    Curve curve{ParseField<std::vector<Curve::Key>>(text, links)};
    // Equal times pass and make a jump: "0 0; 1 0; 1 5" is 0 before time 1 and 5 from there on.
    if (!std::ranges::is_sorted(curve.keys, {}, &Curve::Key::time))
        ThrowBadField(text, "keys in order of time");
    return curve;
}

} // namespace engine
