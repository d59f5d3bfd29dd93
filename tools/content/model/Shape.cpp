/*
 * Turns one recipe element into the triangles of a primitive. BuildShape picks a builder by the
 * element's kind; the builder reads its measures from attributes and makes rings, either directly
 * or by spinning a profile in Revolve. Loft then joins the rings, and AddFacet drops what has no
 * area. Winding depends on order: profiles are expected to start at the bottom, and upright rings
 * turn from +x towards +z. Reversing just one of the two turns the faces inwards.
 */
#include "tools/content/model/Shape.h"

#include <algorithm>
#include <cmath>
#include <numeric>

// Every primitive is a stack of rings with equally many corners, joined up and closed at both ends.
namespace tools {

namespace {

using Facets = std::vector<Facet>;
using Ring = std::vector<Vec3>;
// (radius, height) from the bottom up.
using Profile = std::vector<Vec2>;

// Ball and Dome derive their number of rings from the same attribute and default that Revolve uses
// for the corners.
constexpr int DefaultSides = 10;

// Leaves out the slivers at a ring that has shrunk to a point.
void AddFacet(Facets& facets, const Facet& facet)
{
    const auto& [a, b, c] = facet.corners;
    // The cross product's length is twice the facet's area. Two edges of length 1 need more than
    // 0.0002, and a facet with two equal corners gives 0 and is dropped, which AddLid counts on.
    if (glm::length(glm::cross(b - a, c - a)) > 1e-4f * (glm::distance(a, b) + glm::distance(a, c)))
        facets.push_back(facet);
}

// Faces up. A fan from the middle, so that stars and hearts close too.
void AddLid(Facets& facets, const Ring& ring, int band)
{
    const int count = static_cast<int>(ring.size());
    // Up to four corners the fan starts at ring[0]; the facets that touch it twice vanish in
    // AddFacet, so a rectangle gets two triangles. Larger rings use the mean of their corners, so
    // the whole outline has to be visible from there.
    const Vec3 hub = count <= 4 ? ring[0] : std::reduce(ring.begin(), ring.end(), Vec3(0)) / float(count);
    for (int i = 0; i < count; ++i)
        AddFacet(facets, {{hub, ring[(i + 1) % count], ring[i]}, i, band});
}

Facets Loft(const std::vector<Ring>& rings)
{
    Facets facets;
    const int bands = static_cast<int>(rings.size()) - 1;
    for (int band = 0; band < bands; ++band) {
        const Ring& lower = rings[band];
        const Ring& upper = rings[band + 1];
        for (int i = 0; i < std::ssize(lower); ++i) {
            const std::size_t next = (i + 1) % lower.size();
            AddFacet(facets, {{lower[i], upper[i], upper[next]}, i, band});
            AddFacet(facets, {{lower[i], upper[next], lower[next]}, i, band});
        }
    }
    // A single ring is a flat shape and gets just this upward lid. A stack whose first and last
    // rings are exactly equal is a closed loop and gets none. Lids share the band number of the
    // wall beside them.
    if (bands == 0 || rings.front() != rings.back())
        AddLid(facets, rings.back(), std::max(bands - 1, 0));
    // Reversing the ring makes the lid face down. Its side numbers then follow the reversed ring,
    // not the wall's.
    if (rings.front() != rings.back())
        AddLid(facets, Ring(rings[0].rbegin(), rings[0].rend()), 0);
    return facets;
}

Facets Revolve(const RecipeElement& element, const Profile& profile, const Vec3& scale)
{
    const int sides = element.Count("sides", DefaultSides);
    std::vector<Ring> rings;
    for (const Vec2& point : profile) {
        Ring& ring = rings.emplace_back();
        for (int i = 0; i < sides; ++i) {
            // The half step turns flat sides to the axes when there are four: the corners lie at
            // -45, 45, 135 and 225 degrees, so side 0 faces +x as in Rectangle.
            const float angle = 2 * Pi * (float(i) + 0.5f) / float(sides) - Pi / 2;
            ring.push_back(scale * Vec3(point.x * std::cos(angle), point.y, point.x * std::sin(angle)));
        }
    }
    return Loft(rings);
}

// Gives steps + 1 points, both ends included. 0 degrees points away from the axis and 90 points
// up.
Profile Arc(Vec2 center, Vec2 radii, float fromDegrees, float toDegrees, int steps)
{
    Profile profile;
    for (int i = 0; i <= steps; ++i) {
        const float angle = glm::radians(glm::mix(fromDegrees, toDegrees, float(i) / float(steps)));
        profile.push_back(center + radii * Vec2(std::cos(angle), std::sin(angle)));
    }
    return profile;
}

// half.y runs along z. A non-zero corner cuts the corners off and gives eight points instead of
// four, so the rings of one Loft must all have a corner or all have none.
Ring Rectangle(Vec2 half, float y, float corner)
{
    const auto [x, z] = std::pair(half.x, half.y);
    if (corner == 0)
        return {{x, y, -z}, {x, y, z}, {-x, y, z}, {-x, y, -z}};
    return {{x, y, corner - z},  {x, y, z - corner},  {x - corner, y, z},  {corner - x, y, z},
            {-x, y, z - corner}, {-x, y, corner - z}, {corner - x, y, -z}, {x - corner, y, -z}};
}

Facets Box(const RecipeElement& element)
{
    const Vec3 half = element.Size("size") / 2.0f;
    const Vec3 taper = element.Size("top");
    const Vec2 bottom(half.x, half.z);
    const Vec2 top = bottom * Vec2(taper.x, taper.z);
    const float bevel = element.Number("bevel", 0);
    if (bevel == 0)
        return Loft({Rectangle(bottom, -half.y, 0), Rectangle(top, half.y, 0)});
    // Three bands: slope, wall, slope. For a size of 1 and a bevel of 0.1, the half width goes
    // 0.4, 0.5, 0.5, 0.4 at heights -0.5, -0.4, 0.4, 0.5.
    return Loft({Rectangle(bottom - bevel, -half.y, bevel / 2), Rectangle(bottom, bevel - half.y, bevel),
                 Rectangle(top, half.y - bevel, bevel), Rectangle(top - bevel, half.y, bevel / 2)});
}

Facets Cylinder(const RecipeElement& element)
{
    // A share of the bottom's width. At 0 the upper ring is a point, and AddFacet removes its lid
    // and half of the wall's facets.
    const float top = element.Number("top", element.Kind() == "cone" ? 0 : 1);
    return Revolve(element, {{0.5f, -0.5f}, {top / 2, 0.5f}}, element.Size("size"));
}

Facets Ball(const RecipeElement& element)
{
    // Ten sides give 10 / 2 + 1 = 6 steps of 30 degrees from pole to pole.
    const int steps = element.Count("sides", DefaultSides) / 2 + 1;
    return Revolve(element, Arc({0, 0}, Vec2(0.5f), -90, 90, steps), element.Size("size"));
}

Facets Dome(const RecipeElement& element)
{
    // Ten sides give 10 / 4 + 1 = 3 steps. The arc is centred on the base, so its height of 1
    // spans -0.5 to 0.5.
    const int steps = element.Count("sides", DefaultSides) / 4 + 1;
    return Revolve(element, Arc({0, -0.5f}, {0.5f, 1}, 0, 90, steps), element.Size("size"));
}

Facets Hoop(const RecipeElement& element)
{
    constexpr int Steps = 6;
    const Vec3 size = element.Size("size");
    // size.y is the tube's thickness. A size.x of 1 and a size.y of 0.2 put the tube's middle at
    // 0.4 and its outer edge at 0.5.
    Profile profile = Arc({(size.x - size.y) / 2, 0}, Vec2(size.y / 2), -90, 270, Steps);
    // Rounding makes the points at -90 and 270 degrees differ slightly, and Loft leaves the lids
    // out only if the end rings match exactly.
    profile.back() = profile.front();
    return Revolve(element, profile, {1, 1, size.z / size.x});
}

std::vector<Vec2> ReadPoints(const RecipeElement& element, std::string_view attribute)
{
    std::vector<Vec2> points;
    for (const RecipeElement::Numbers& row : element.Rows(attribute, 2, 2))
        points.emplace_back(row[0], row[1]);
    if (points.size() < 2)
        element.Fail(std::string(attribute) + " needs more points");
    return points;
}

Facets Lathe(const RecipeElement& element)
{
    return Revolve(element, ReadPoints(element, "profile"), Vec3(1));
}

Facets Prism(const RecipeElement& element)
{
    const float half = element.Number("depth", 1) / 2;
    std::vector<Vec2> outline = ReadPoints(element, "outline");
    float area = 0;
    // Sums to twice the signed area: 2 for a unit square listed counterclockwise, -2 for the same
    // square listed clockwise, which is then reversed so that the faces point outwards.
    for (std::size_t i = 0; i < outline.size(); ++i)
        area += glm::determinant(glm::mat2(outline[i], outline[(i + 1) % outline.size()]));
    if (area < 0)
        std::ranges::reverse(outline);

    std::vector<Ring> rings(2);
    for (const Vec2& point : outline) {
        rings[0].emplace_back(point, half);
        rings[1].emplace_back(point, -half);
    }
    return Loft(rings);
}

Facets Rod(const RecipeElement& element)
{
    const Vec3 from = element.Point("from");
    const Vec3 along = element.Point("to") - from;
    const float radius = element.Number("width", 0.04f) / 2;
    const Profile profile{{radius, 0}, {radius * element.Number("top", 1), glm::length(along)}};
    // The profile stands upright at the origin; this turns its axis onto the line, and the loop
    // below moves its foot to "from".
    const Quat turn(Axis::Up, Normalized(along));
    Facets facets = Revolve(element, profile, Vec3(1));
    for (Facet& facet : facets)
        for (Vec3& corner : facet.corners)
            corner = from + turn * corner;
    return facets;
}

Facets Plate(const RecipeElement& element)
{
    // Lies flat at height 0, with the size's second number running along z. One ring, so it is
    // visible from above only.
    return Loft({Rectangle(Vec2(element.Size("size")) / 2.0f, 0, element.Number("bevel", 0))});
}

Facets Disc(const RecipeElement& element)
{
    const Vec3 size = element.Size("size");
    return Revolve(element, {{0.5f, 0}}, {size.x, 0, size.y});
}

} // namespace

std::optional<std::vector<Facet>> BuildShape(const RecipeElement& element)
{
    // Cylinder serves two kinds and reads the kind again to choose its default top. A new
    // primitive needs a builder and a row here.
    static const std::map<std::string, Facets (*)(const RecipeElement&)> builders{
        {"box", Box},   {"cylinder", Cylinder}, {"cone", Cylinder}, {"ball", Ball},
        {"dome", Dome}, {"hoop", Hoop},         {"lathe", Lathe},   {"prism", Prism},
        {"rod", Rod},   {"plate", Plate},       {"disc", Disc}};
    const auto found = builders.find(element.Kind());
    if (found == builders.end())
        return std::nullopt;
    return found->second(element);
}

} // namespace tools
