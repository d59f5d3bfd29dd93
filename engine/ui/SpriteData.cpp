/*
 * Writes a sprite as borders, density and picture, and reads it back in that same order, which the
 * two methods must share. Parse rejects values that Sprite could not divide by or measure with.
 */
#include "engine/ui/SpriteData.h"

#include "engine/base/Bytes.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::string SpriteData::Serialize() const
{
    ByteWriter writer;
    writer.Write(borders);
    writer.Write(density);
    writer.WriteText(picture);
    return writer.Take();
}

SpriteData SpriteData::Parse(std::string_view bytes)
{
    ByteReader reader(bytes);
    SpriteData data;
    data.borders = reader.Read<Edges>();
    data.density = reader.Read<float>();
    data.picture = reader.ReadText();
    reader.ExpectEnd();

    // NaN fails the comparison, and infinity needs the separate test.
    const auto isLength = [](float value) { return std::isfinite(value) && value >= 0; };
    const Edges& edges = data.borders;
    if (!std::ranges::all_of(std::array{edges.left, edges.top, edges.right, edges.bottom}, isLength))
        throw DataError("a sprite's borders must not be negative");
    // Zero is a valid border but not a density, since Sprite divides by it.
    if (!isLength(data.density) || data.density == 0)
        throw DataError("a sprite's density must be positive");
    return data;
}

} // namespace engine
