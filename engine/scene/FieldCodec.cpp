/*
 * Parses rotations, colours and layer masks from field text; a malformed rotation or colour ends
 * in a DataError.
 */
#include "engine/scene/FieldCodec.h"

#include <fmt/format.h>

namespace engine {

void ThrowBadField(std::string_view text, std::string_view expected)
{
    throw DataError(fmt::format("\"{}\" is not {}", text, expected));
}

Quat FieldCodec<Quat>::Parse(std::string_view text, FieldLinks& links)
{
    // Other counts go to the Vec3 parser, which takes three angles or one for all axes and rejects
    // the rest.
    if (Words(text).size() != 4)
        return FromEuler(ParseField<Vec3>(text, links));
    const Vec4 parts = ParseField<Vec4>(text, links);
    // The text has w last, while the constructor takes it first.
    return glm::normalize(Quat(parts.w, parts.x, parts.y, parts.z));
}

Color FieldCodec<Color>::Parse(std::string_view text, FieldLinks&)
{
    const std::optional<Color> color = Color::Parse(text);
    if (!color)
        ThrowBadField(text, "a colour");
    return *color;
}

LayerMask FieldCodec<LayerMask>::Parse(std::string_view text, FieldLinks&)
{
    // Words apply from left to right: "* -UI" is all but UI, while "-UI *" is all.
    LayerMask mask;
    for (const std::string& word : Words(text)) {
        if (word == "*")
            mask = LayerMask::All();
        else if (word.starts_with('-'))
            mask = mask.Without(Layers::Index(word.substr(1)));
        else
            mask = mask.With(Layers::Index(word));
    }
    return mask;
}

} // namespace engine
