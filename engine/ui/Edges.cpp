/*
 * Reads two numbers as across and down: "8 4" gives 8 left and right, 4 top and bottom. Other text
 * is parsed as a Vec4.
 */
#include "engine/ui/Edges.h"

#include "engine/scene/FieldCodec.h"

namespace engine {

Edges FieldCodec<Edges>::Parse(std::string_view text, FieldLinks& links)
{
    if (Words(text).size() == 2) {
        const auto both = ParseField<Vec2>(text, links);
        return {both.x, both.y, both.x, both.y};
    }
    const auto each = ParseField<Vec4>(text, links);
    return {each.x, each.y, each.z, each.w};
}

} // namespace engine
