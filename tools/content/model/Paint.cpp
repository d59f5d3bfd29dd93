/*
 * Colours a shape's facets and turns them into vertices. Within settles the look on the way down
 * through nested elements, and Apply then moves the corners, picks a colour for each facet and
 * works out normals. Smoothing and fading come last, because they need all the shape's vertices in
 * place.
 */
#include "tools/content/model/Paint.h"

#include "engine/base/Strings.h"

#include <algorithm>

namespace tools {

namespace {

// Edges sharper than about 50 degrees stay sharp on a smooth shape.
constexpr float CreaseCosine = 0.62f;

std::vector<Color> ReadColors(const RecipeBook& book, const RecipeElement& element,
                              std::string_view attribute)
{
    std::vector<Color> colors;
    for (const std::string& word : Words(element.Text(attribute)))
        colors.push_back(book.FindColor(element, word));
    return colors;
}

// Starts over after the last colour: with three colours, index 4 gives the second. The list must
// not be empty.
Color Cycle(const std::vector<Color>& colors, int index)
{
    return colors[index % colors.size()];
}

void SmoothNormals(std::vector<Vertex>& vertices)
{
    // Sums must use the flat normals. Reading from `vertices` would mix in those that are already
    // smoothed.
    const std::vector<Vertex> flat = vertices;
    for (Vertex& vertex : vertices) {
        // Both halves of a quad have the same normal, which must count once.
        std::vector<Vec3> normals;
        Vec3 sum(0);
        for (const Vertex& other : flat) {
            const auto isSame = [&](const Vec3& normal) { return glm::dot(normal, other.normal) > 0.9999f; };
            // Facets 30 degrees apart have a cosine of 0.87 and blend, while the sides of a cube
            // have 0 and keep their edge. A vertex always finds its own normal, so the sum has at
            // least one part.
            if (glm::distance(other.position, vertex.position) < 1e-5f &&
                glm::dot(other.normal, vertex.normal) > CreaseCosine &&
                std::ranges::none_of(normals, isSame)) {
                normals.push_back(other.normal);
                sum += other.normal;
            }
        }
        vertex.normal = Normalized(sum);
    }
}

void FadeUpwards(std::vector<Vertex>& vertices, const Color& top)
{
    const Bounds bounds = BoundsOf(vertices).value_or(Bounds{});
    // The lowest vertex keeps its colour and the highest takes `top`; one halfway up gets an even
    // mix.
    for (Vertex& vertex : vertices)
        vertex.color = Lerp(vertex.color, top, (vertex.position.y - bounds.min.y) / bounds.Size().y);
}

} // namespace

Paint Paint::Within(const RecipeBook& book, const RecipeElement& element) const
{
    Paint paint = *this;
    // An element's own colours replace the inherited ones altogether.
    if (std::vector<Color> own = ReadColors(book, element, "color"); !own.empty())
        paint.colors = std::move(own);
    // A tint of -25 goes a quarter of the way to black, and 25 as far to white. It also acts on
    // inherited colours, so the tints of nested elements add up.
    if (element.Has("tint"))
        for (Color& color : paint.colors)
            color = Lerp(color, element.Number("tint", 0) < 0 ? Color::Black : Color::White,
                         std::abs(element.Number("tint", 0)) / 100);
    paint.smooth = element.Flag("smooth", smooth);
    paint.glow = element.Flag("glow", glow);
    return paint;
}

std::vector<Vertex> Paint::Apply(const RecipeBook& book, const RecipeElement& element,
                                 std::span<const Facet> facets, const Mat4& transform) const
{
    const std::vector<Color> stripes = ReadColors(book, element, "stripes");
    const std::vector<Color> bands = ReadColors(book, element, "bands");
    const bool mirrored = glm::determinant(transform) < 0;

    std::vector<Vertex> vertices;
    // Each facet is copied, so moving its corners leaves the caller's shape alone.
    for (auto [corners, side, band] : facets) {
        for (Vec3& corner : corners)
            corner = transform * Vec4(corner, 1);
        // A mirroring transform reverses the order of the corners. Swapping two keeps the normal
        // below pointing outwards.
        if (mirrored)
            std::swap(corners[1], corners[2]);
        const Vec3 normal = glm::normalize(glm::cross(corners[1] - corners[0], corners[2] - corners[0]));
        // Stripes win over bands, and both win over the colours that copies take in turn.
        const Color color = !stripes.empty() ? Cycle(stripes, side)
                            : !bands.empty() ? Cycle(bands, band)
                                             : Cycle(colors, copy);
        for (const Vec3& corner : corners)
            vertices.push_back({corner, normal, color});
    }
    if (smooth)
        SmoothNormals(vertices);
    if (element.Has("fade"))
        FadeUpwards(vertices, book.FindColor(element, element.Text("fade")));
    return vertices;
}

} // namespace tools
