/*
 * Walks a recipe's XML and builds its nodes, triangles, solids, bones and marks. Each element is
 * first multiplied into places, then read once at each of them with a context that tells which
 * nodes receive its output. Bounds travel back up the recursion, so that groups can become solid
 * and blocks can get a box of their own. Contexts are passed down by value or copied, so what an
 * element changes ends with it.
 */
#include "tools/content/model/RecipeReader.h"

#include "tools/content/model/Paint.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace tools {

namespace {

// Counts every level of groups, objects and bones, not only pieces. Without it, a piece that uses
// itself would recurse without end.
constexpr int MaxDepth = 32;

// Where an element stands, within the object that gets its triangles.
struct Place {
    Mat4 transform{1};
    // The rotation and the scale in `transform`, mirroring aside.
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
    int copy = 0;

    Vec3 Position() const { return transform[3]; }

    Place Moved(const Vec3& offset, const Quat& turn = {1, 0, 0, 0}, const Vec3& factor = Vec3(1)) const
    {
        // The move happens within this place, so the offset is turned and scaled by it. The
        // absolute factor keeps `scale` positive, so that a mirroring shows only in `transform`.
        return {transform * Compose(offset, turn, factor), rotation * turn, scale * glm::abs(factor), copy};
    }
};

// Replaces each place by `count` others.
template <class Function>
void Multiply(std::vector<Place>& places, int count, Function make)
{
    std::vector<Place> copies;
    for (const Place& place : places) {
        for (int i = 0; i < count; ++i) {
            copies.push_back(make(place, i));
            // Numbers from several steps add up. Mirroring once and then going around three times
            // gives 0, 1, 2 for the first half and 1, 2, 3 for the second, so some copies share a
            // colour.
            copies.back().copy += i;
        }
    }
    places = std::move(copies);
}

// A row is "x z", "x z yaw" or "x y z yaw".
Place AtRow(const Place& place, const RecipeElement::Numbers& row)
{
    // Only four numbers include a height. With three or four the last is the yaw; with two there
    // is no turn.
    const Vec3 offset = row.size() == 4 ? Vec3(row[0], row[1], row[2]) : Vec3(row[0], 0, row[1]);
    return place.Moved(offset, AngleAxis(row.size() > 2 ? row.back() : 0, Axis::Up));
}

// Each step works within the places of the one before, so their order matters. As `at` comes after
// `around`, around="4" at="0 0 2" gives a ring of radius 2 whose members are each turned 90
// degrees further.
std::vector<Place> PlacesOf(const RecipeElement& element, const Place& parent)
{
    std::vector<Place> places{parent};
    if (const auto rows = element.Rows("places", 2, 4); !rows.empty())
        Multiply(places, int(rows.size()), [&](const Place& place, int i) { return AtRow(place, rows[i]); });
    // Each letter doubles the places, so "xz" gives four.
    for (const char axis : element.Text("mirror")) {
        const Vec3 flip(axis == 'x' ? -1 : 1, axis == 'y' ? -1 : 1, axis == 'z' ? -1 : 1);
        Multiply(places, 2, [&](const Place& place, int i) {
            return i == 0 ? place : place.Moved(Vec3(0), {1, 0, 0, 0}, flip);
        });
    }
    const int around = element.Count("around", 1);
    Multiply(places, around, [&](const Place& place, int i) {
        return place.Moved(Vec3(0), AngleAxis(360.0f * float(i) / float(around), Axis::Up));
    });

    const Vec3 position = element.Point("at") + element.Point("on");
    // Runs even for a single copy, because it also applies the position, rotation and scale. Steps
    // go along the parent's axes, not those turned by `rot`: step="1 0 0" with three copies adds
    // 0, 1 and 2 to x.
    Multiply(places, element.Count("repeat", 1), [&](const Place& place, int i) {
        return place.Moved(position + float(i) * element.Point("step"), element.Rotation("rot"),
                           element.Size("scale"));
    });
    return places;
}

struct Context {
    // The node that gets the triangles, and the one that gets the objects. They differ inside a bone.
    int mesh = 0;
    int parent = 0;
    // Counts within the recipe's bones, unlike `mesh` and `parent`, which are node indices.
    int bone = 0;
    Place place;
    Paint paint;
    int depth = 0;
};

// Reads one recipe only, since Read moves the result out.
class RecipeReader {
public:
    RecipeReader(const RecipeBook& book, std::span<const std::string_view> markKinds)
        : m_book(book), m_markKinds(markKinds)
    {}

    Recipe Read(const RecipeElement& root)
    {
        m_recipe.AddNode(root.Require("name"), -1);
        // The context's other members start at zero, so what stands directly in the root goes to
        // node 0.
        ReadContents(root, {.paint = Paint().Within(m_book, root)});
        return std::move(m_recipe);
    }

private:
    // Gives the bounds of the triangles that were added to the context's node.
    std::optional<Bounds> ReadContents(const RecipeElement& element, Context context)
    {
        if (++context.depth > MaxDepth)
            element.Fail("a piece contains itself");
        std::vector<RecipeElement> children;
        // The contents of the named piece come first and the element's own after them, all in the
        // same context.
        if (element.Has("piece"))
            children = m_book.Find(element, "piece").Children();
        std::ranges::copy(element.Children(), std::back_inserter(children));

        std::optional<Bounds> total;
        for (const RecipeElement& child : children) {
            // A capital letter marks a component. It goes to the parent object, which inside a
            // bone is the bone and not the skin. Declarations of pieces are passed over, as they
            // are read where they are used.
            if (std::isupper(static_cast<unsigned char>(child.Kind()[0])))
                AddComponent(child, m_recipe.nodes[context.parent].object);
            else if (child.Kind() != "piece")
                ReadCopies(child, context, total);
        }
        return total;
    }

    void ReadCopies(const RecipeElement& element, const Context& outer, std::optional<Bounds>& total)
    {
        Context context = outer;
        context.paint = outer.paint.Within(m_book, element);
        for (const Place& place : PlacesOf(element, outer.place)) {
            context.place = place;
            context.paint.copy = place.copy;
            const std::optional<Bounds> bounds = ReadElement(element, context);
            // Objects, bones, solids and marks add no triangles to this node, so they do not count
            // towards its bounds.
            if (!bounds)
                continue;
            total = total ? total->Joined(*bounds) : bounds;
            // Every copy gets a box of its own, so the gaps between copies stay open.
            if (element.Flag("solid"))
                m_recipe.nodes[context.mesh].solids.push_back(*bounds);
        }
    }

    std::optional<Bounds> ReadElement(const RecipeElement& element, const Context& context)
    {
        const std::string& kind = element.Kind();
        // Shapes are tried first, so only elements that BuildShape does not know are told apart by
        // kind below.
        if (const std::optional<std::vector<Facet>> facets = BuildShape(element))
            return AddShape(element, *facets, context);
        if (kind == "group" || kind == "use")
            return ReadContents(element, context);

        if (kind == "solid")
            AddSolid(element, context);
        else if (kind == "bone")
            AddBone(element, context);
        else if (kind == "object" || kind == "block" || kind == "ground")
            AddObject(element, context);
        else if (std::ranges::find(m_markKinds, kind) != m_markKinds.end())
            m_recipe.marks.push_back({element, ToModel(context), context.place.rotation});
        else
            element.Fail(fmt::format("<{}> is not known here", kind));
        return std::nullopt;
    }

    std::optional<Bounds> AddShape(const RecipeElement& element, std::span<const Facet> facets,
                                   const Context& context)
    {
        // Starts at 0, so a shape is only ever lifted. One that reaches from -0.5 to 0.5 goes up
        // by 0.5 and stands on its point. The lift is made inside the place, so it scales along
        // with the shape.
        float bottom = 0;
        if (element.Has("on"))
            for (const Facet& facet : facets)
                for (const Vec3& corner : facet.corners)
                    bottom = std::min(bottom, corner.y);
        std::vector<Vertex> vertices =
            context.paint.Apply(m_book, element, facets, context.place.Moved({0, -bottom, 0}).transform);
        for (Vertex& vertex : vertices)
            vertex.bone = context.bone;

        // One vertex that lets light through makes the whole shape translucent, even if it glows.
        const bool translucent = std::ranges::any_of(vertices, [](const Vertex& v) { return v.color.a < 1; });
        const Surface surface = translucent          ? Surface::Translucent
                                : context.paint.glow ? Surface::Glowing
                                                     : Surface::Lit;
        std::ranges::copy(vertices, std::back_inserter(m_recipe.nodes[context.mesh].surfaces[surface]));
        return BoundsOf(vertices);
    }

    void AddSolid(const RecipeElement& element, const Context& context)
    {
        const Vec3 half = element.Size("size") / 2.0f;
        // With `on`, the box stands on the point instead of being centred there.
        const Place place = context.place.Moved({0, element.Has("on") ? half.y : 0, 0});
        m_recipe.nodes[context.mesh].solids.push_back(Bounds{-half, half}.Transformed(place.transform));
    }

    // What is inside a bone is still written in the model's space, and joins its one skinned mesh.
    void AddBone(const RecipeElement& element, Context context)
    {
        // The skin is made with the first bone, directly below the root, so a model without bones
        // has no such node.
        if (m_recipe.bones.empty()) {
            m_skin = m_recipe.AddNode("Skin", 0);
            m_recipe.nodes[m_skin].skinned = true;
        }
        // The place moves to the pivot only to position the node and is then moved back, so the
        // bone's contents do not shift.
        context.place = context.place.Moved(element.Point("pivot"));
        context.parent = m_recipe.AddNode(element.Require("name"), context.parent, ToParent(context));
        context.place = context.place.Moved(-element.Point("pivot"));
        context.mesh = m_skin;
        // Taken before the push below, so it is the index that this bone gets.
        context.bone = static_cast<int>(m_recipe.bones.size());
        m_recipe.bones.push_back(context.parent);
        ReadContents(element, context);
    }

    void AddObject(const RecipeElement& element, Context context)
    {
        // An object without a name takes that of its piece, or else its kind.
        const int index =
            m_recipe.AddNode(element.Text("name", element.Text("piece", element.Kind())), context.parent,
                             ToParent(context), context.place.rotation, context.place.scale);
        // Must not be used after ReadContents, which may add nodes and move this one. That is why
        // the solids are looked up by index again.
        ObjectData& object = m_recipe.nodes[index].object;
        object.layer = element.Text("layer", element.Kind() == "ground" ? "Terrain" : "");
        object.tag = element.Text("tag");
        object.active = element.Flag("active", true);

        context.mesh = context.parent = index;
        // The node itself now carries the place, so its contents start from none. Keeping it would
        // apply the move twice. The copy number stays, as colours still depend on it.
        context.place = {.copy = context.place.copy};
        const std::optional<Bounds> bounds = ReadContents(element, context);
        std::vector<Bounds>& solids = m_recipe.nodes[index].solids;
        // A block or ground without solids gets one box around its own triangles. Those of objects
        // inside it are not included.
        if (element.Kind() != "object" && solids.empty() && bounds)
            solids.push_back(*bounds);
    }

    static void AddComponent(const RecipeElement& element, ObjectData& object)
    {
        ComponentData& component = object.GetComponent(element.Kind());
        for (const XmlNode::Attribute& field : element.Xml().attributes)
            component.Set(field.name, field.value);
    }

    Vec3 ToModel(const Context& context) const
    {
        // A place is relative to the node that gets the triangles, so that node's matrix leads to
        // model space.
        return m_recipe.nodes[context.mesh].toModel * Vec4(context.place.Position(), 1);
    }

    Vec3 ToParent(const Context& context) const
    {
        // Goes by way of model space because `mesh` and `parent` differ inside a bone. Under a
        // bone at (0, 1, 0), a pivot at (0, 1.5, 0) becomes (0, 0.5, 0).
        return glm::inverse(m_recipe.nodes[context.parent].toModel) * Vec4(ToModel(context), 1);
    }

    const RecipeBook& m_book;
    std::span<const std::string_view> m_markKinds;
    Recipe m_recipe;
    // Means something only once there is a bone.
    int m_skin = 0;
};

} // namespace

Recipe ReadRecipe(const RecipeBook& book, const RecipeElement& root,
                  std::initializer_list<std::string_view> markKinds)
{
    // The reader merely views the list of kinds, which lasts for this call, and so does the
    // reader.
    return RecipeReader(book, markKinds).Read(root);
}

} // namespace tools
