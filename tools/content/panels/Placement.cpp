/*
 * Turns the layout attributes of a box into component fields. Arrange sets up how an object lays
 * out its children and returns the Flow, which is what Place expects as parentFlow for each of
 * those children. Place then either leaves position to the parent's layout and states only size
 * wishes, or, in a free parent or with "at", works out anchors, pivot and offsets itself.
 * Attributes are taken off the box as they are used, so a value needed twice has to be kept.
 */
#include "tools/content/panels/Placement.h"

#include "engine/base/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace tools {

namespace {

constexpr float Centre = 0.5f;
// Stands for a min or preferred size that is left unstated, unlike 0, which states a size of
// nothing.
constexpr float NoOpinion = -1;

// One axis of a size: "120", "*" or "2*" (shares of the room), "auto" (the content's), or "auto*" (both).
struct Extent {
    std::optional<float> fixed{};
    bool fitsContent = false;
    float shares = 0;
};

using Size = std::array<Extent, 2>;

struct Anchoring {
    // From 0 at the left or bottom to 1 at the right or top.
    Vec2 point{Centre};
    // Inwards from an edge; rightwards and upwards from the centre.
    Vec2 offset{0};
};

std::string Format(const Vec2& vector)
{
    return fmt::format("{} {}", vector.x, vector.y);
}

// The prefix goes first, so "auto2*" fits its content and has 2 shares. Plain "auto" leaves an
// empty text and gets neither shares nor a fixed size.
Extent ParseExtent(const Element& box, std::string_view text)
{
    Extent extent;
    extent.fitsContent = text.starts_with("auto");
    if (extent.fitsContent)
        text.remove_prefix(std::string_view("auto").size());
    if (text.ends_with('*'))
        extent.shares = text == "*" ? 1 : box.Numbers(text.substr(0, text.size() - 1)).front();
    else if (!text.empty())
        extent.fixed = box.Numbers(text).front();
    return extent;
}

Size TakeSize(Element& box, Flow flow)
{
    // By default a child takes its content's size along the flow and a share of the room across
    // it. In a grid or a free parent it has a share on both axes.
    const char* usual = flow == Flow::Row ? "auto *" : flow == Flow::Column ? "* auto" : "*";
    const std::vector<std::string> words = Words(box.Take("size").value_or(usual));
    if (words.empty() || words.size() > 2)
        box.Fail("a size is a width and a height, or one value for both");
    // With a single word, front and back are the same one, so "120" gives 120 by 120.
    return {ParseExtent(box, words.front()), ParseExtent(box, words.back())};
}

// Sides that are not named stay at the centre: "right" gives the point (1, 0.5), and "top-left 10
// 20" gives (0, 1) with the offset (10, 20).
Anchoring ParseAnchoring(const Element& box, std::string_view text)
{
    Anchoring anchoring;
    const std::string_view place = text.substr(0, text.find(' '));
    for (const std::string& side : Split(place, '-')) {
        if (side == "left" || side == "right")
            anchoring.point.x = side == "right" ? 1 : 0;
        else if (side == "top" || side == "bottom")
            anchoring.point.y = side == "top" ? 1 : 0;
        else if (side != "center")
            box.Fail(fmt::format("\"{}\" is not a place such as top-left, right or center", place));
    }
    const std::vector<float> offset = box.Numbers(text.substr(place.size()));
    if (offset.size() == 2)
        anchoring.offset = {offset[0], offset[1]};
    else if (!offset.empty())
        box.Fail("a place is followed by an x and a y, or by nothing");
    return anchoring;
}

void PlaceInLayout(const Size& size, Flow flow, ObjectData& object)
{
    // In a row, "120 *" gives x a min and preferred of 120 with no shares, while y keeps -1 for
    // both and gets 1 share.
    Vec2 rest{0}, min{NoOpinion}, preferred{NoOpinion}, flexible{0};
    for (const int axis : {0, 1}) {
        const Extent& extent = size[axis];
        const bool alongFlow = flow == (axis == 0 ? Flow::Row : Flow::Column);
        flexible[axis] = extent.shares;
        if (extent.fixed)
            rest[axis] = min[axis] = preferred[axis] = *extent.fixed;
        else if (alongFlow && !extent.fitsContent)
            min[axis] = preferred[axis] = 0;
    }
    object.GetComponent("RectTransform").Set("sizeDelta", Format(rest));
    ComponentData& element = object.GetComponent("LayoutElement");
    element.Set("min", Format(min));
    element.Set("preferred", Format(preferred));
    element.Set("flexible", Format(flexible));
}

// The pivot is the middle, so that things shrink and turn in place; but what fits its content has to grow
// away from its anchor.
void PlaceFreely(Element& box, const Size& size, const Anchoring& at, ObjectData& object)
{
    const Vec4 margin = box.Sides(box.Take("margin").value_or("0"));
    // The margin holds left, top, right and bottom in x, y, z and w, whereas an axis needs its
    // lower and upper side.
    const Vec2 lower{margin.x, margin.w};
    const Vec2 upper{margin.z, margin.y};
    const std::vector<float> chosenPivot = box.Numbers(box.Take("pivot").value_or(""));
    Vec2 anchorMin = at.point, anchorMax = at.point, pivot{Centre}, position{0}, delta{0};
    for (const int axis : {0, 1}) {
        const Extent& extent = size[axis];
        const float anchor = at.point[axis];
        // A chosen pivot wins on both axes, and a single number serves for both.
        if (!chosenPivot.empty())
            pivot[axis] = axis == 0 ? chosenPivot.front() : chosenPivot.back();
        else if (extent.fitsContent)
            pivot[axis] = anchor;

        // Offsets are written inwards, so they change sign at the right and top: "top-left 10 20"
        // moves by 10 and -20.
        position[axis] = anchor > Centre ? -at.offset[axis] : at.offset[axis];
        if (extent.fixed || extent.fitsContent) {
            delta[axis] = extent.fixed.value_or(0);
            // Moves the pivot so that the box's edge, not its middle, meets the margin. At the
            // right, with a width of 100, a right margin of 10 and the pivot at 0.5, this is -10 -
            // 50 = -60, which puts the right edge 10 inside the parent.
            position[axis] += Lerp(lower[axis], -upper[axis], anchor) + (pivot[axis] - anchor) * delta[axis];
        } else {
            anchorMin[axis] = 0;
            anchorMax[axis] = 1;
            // Here sizeDelta is relative to the parent. Margins of 10 left and 30 right give -40,
            // and with the pivot in the middle a position of -10, so the box runs from 10 to 30
            // short of the far edge.
            delta[axis] = -(lower[axis] + upper[axis]);
            position[axis] += Lerp(lower[axis], -upper[axis], pivot[axis]);
        }
    }

    ComponentData& rect = object.GetComponent("RectTransform");
    rect.Set("anchorMin", Format(anchorMin));
    rect.Set("anchorMax", Format(anchorMax));
    rect.Set("pivot", Format(pivot));
    rect.Set("anchoredPosition", Format(position));
    rect.Set("sizeDelta", Format(delta));
    if (size[0].fitsContent)
        object.GetComponent("SizeFitter").Set("width", "true");
    if (size[1].fitsContent)
        object.GetComponent("SizeFitter").Set("height", "true");
}

void MoveAttribute(Element& box, std::string_view attribute, ComponentData& component, std::string_view field)
{
    if (std::optional<std::string> value = box.Take(attribute))
        component.Set(field, std::move(*value));
}

void ShapeGrid(Element& box, ComponentData& grid)
{
    grid.Set("cellSize", box.Require("cell"));
    box.Take("cell");
    for (const char* limit : {"columns", "rows"}) {
        // Looks before MoveAttribute takes the attribute away. AlignmentName serves here just to
        // capitalize, making "columns" into "Columns".
        if (box.Find(limit))
            grid.Set("constraint", AlignmentName(limit));
        MoveAttribute(box, limit, grid, "count");
    }
}

} // namespace

void Place(Element& box, Flow parentFlow, ObjectData& object)
{
    ComponentData& rect = object.GetComponent("RectTransform");
    MoveAttribute(box, "scale", rect, "scale");
    if (const std::optional<std::string> degrees = box.Take("rotation"))
        rect.Set("rotation", "0 0 " + *degrees);

    const std::optional<std::string> at = box.Take("at");
    // "at" lifts a child out of its parent's layout, so only a child without it is sized by the
    // layout.
    if (parentFlow != Flow::Free && !at) {
        if (box.Find("margin"))
            box.Fail(
                "in a layout, use the parent's gap and pad in place of a margin, or leave it with \"at\"");
        MoveAttribute(box, "pivot", rect, "pivot");
        PlaceInLayout(TakeSize(box, parentFlow), parentFlow, object);
        return;
    }
    // Passing Flow::Free makes the default size fill the parent, even when that parent is a row or
    // a column.
    PlaceFreely(box, TakeSize(box, Flow::Free), ParseAnchoring(box, at.value_or("center")), object);
    // Keeps the parent's layout from moving a child that has just been placed by its own anchors.
    if (parentFlow != Flow::Free)
        object.GetComponent("LayoutElement").Set("ignored", "true");
}

Flow Arrange(Element& box, ObjectData& object)
{
    struct Kind {
        std::string_view name;
        Flow flow;
        const char* component;
        const char* alignment;
    };
    static constexpr Kind Kinds[] = {{"row", Flow::Row, "RowLayout", "left"},
                                     {"column", Flow::Column, "ColumnLayout", "top"},
                                     {"grid", Flow::Grid, "GridLayout", "top"}};

    const std::optional<std::string> name = box.Take("layout");
    // Without a layout nothing more is taken, so a stray "gap" or "pad" stays on the box.
    if (!name)
        return Flow::Free;
    if (*name == "free") {
        // Turns off the layout that a piece has, along with that layout's settings.
        for (const char* setting : {"gap", "pad", "align"})
            box.Take(setting);
        return Flow::Free;
    }
    const Kind* kind = std::ranges::find(Kinds, *name, &Kind::name);
    // Fail must not return here, since `kind` points past the table and is read below.
    if (kind == std::end(Kinds))
        box.Fail("a layout is row, column, grid or free");

    ComponentData& layout = object.GetComponent(kind->component);
    layout.Set("alignment", AlignmentName(box.Take("align").value_or(kind->alignment)));
    MoveAttribute(box, "gap", layout, "spacing");
    MoveAttribute(box, "pad", layout, "padding");
    if (kind->flow == Flow::Grid)
        ShapeGrid(box, layout);
    return kind->flow;
}

std::string AlignmentName(std::string_view written)
{
    std::string name;
    for (std::string word : Split(written, '-')) {
        // Changes only a to z, whatever the locale, and passes over an empty word. The words
        // themselves are not checked, so an unknown one goes through capitalized.
        if (!word.empty() && word.front() >= 'a' && word.front() <= 'z')
            word.front() = static_cast<char>(word.front() - 'a' + 'A');
        name += word;
    }
    return name;
}

} // namespace tools
