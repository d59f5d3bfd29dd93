/*
 * Turns anchors, pivot, anchored position and size delta into rectangles, and passes changes on.
 * Setters of anchors, position and size end in Reshape, which stores the values, invalidates and,
 * if the size changed, walks down through NotifyResized. Public readings of size and position run
 * pending layout first, while CurrentSize, AnchorSpan and AnchorPoint take the fields as they
 * stand.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/TypeRegistry.h"
#include "engine/ui/DisplayList.h"
#include "engine/ui/layout/Layout.h"

#include <algorithm>

namespace engine {

void RectTransform::Describe(TypeBuilder<RectTransform>& type)
{
    type.Field("anchorMin", &RectTransform::m_anchorMin)
        .Field("anchorMax", &RectTransform::m_anchorMax)
        .Field("pivot", &RectTransform::m_pivot)
        .Field("anchoredPosition", &RectTransform::m_anchoredPosition)
        .Field("sizeDelta", &RectTransform::m_sizeDelta);
}

RectTransform* RectTransform::Of(const Object* object)
{
    return object ? dynamic_cast<RectTransform*>(&object->GetTransform()) : nullptr;
}

RectTransform& RectTransform::CreateStretched(std::string name, Object& parent)
{
    Object& object = Object::Create<RectTransform>(std::move(name), &parent);
    object.SetLayer(parent.Layer());
    // The cast holds because Create was asked for this transform type.
    auto& rect = static_cast<RectTransform&>(object.GetTransform());
    rect.Stretch();
    return rect;
}

RectTransform* RectTransform::ParentRect() const
{
    // Null under a plain transform too, in which case anchors count for nothing: AnchorSpan and
    // AnchorPoint are both zero.
    return Of(Owner().Parent());
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max)
{
    Reshape(min, max, m_anchoredPosition, m_sizeDelta);
}

void RectTransform::SetPivot(Vec2 pivot)
{
    if (pivot == m_pivot)
        return;
    m_pivot = pivot;
    Invalidate();
    // The size stays, so neither axis is flagged. LocalRect does shift with the pivot, so widgets
    // still need to hear of it.
    NotifyResized(false, false);
}

Vec2 RectTransform::AnchoredPosition() const
{
    Layout::Update();
    return m_anchoredPosition;
}

void RectTransform::SetAnchoredPosition(Vec2 position)
{
    Reshape(m_anchorMin, m_anchorMax, position, m_sizeDelta);
}

Vec2 RectTransform::SizeDelta() const
{
    Layout::Update();
    return m_sizeDelta;
}

void RectTransform::SetSizeDelta(Vec2 delta)
{
    Reshape(m_anchorMin, m_anchorMax, m_anchoredPosition, delta);
}

Vec2 RectTransform::OffsetMin() const
{
    Layout::Update();
    // With a size delta of -20, a pivot of 0.5 and a position of 0, this gives 10 and OffsetMax
    // gives -10: an inset of 10 at both ends.
    return m_anchoredPosition - m_sizeDelta * m_pivot;
}

Vec2 RectTransform::OffsetMax() const
{
    // This call runs layout, so it must come before m_sizeDelta is read.
    const Vec2 min = OffsetMin();
    return min + m_sizeDelta;
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max)
{
    // The inverse of OffsetMin and OffsetMax: 10 and -10 with a pivot of 0.5 give the position 10
    // - 10 = 0 and the delta -20.
    Reshape(m_anchorMin, m_anchorMax, min + (max - min) * m_pivot, max - min);
}

void RectTransform::Stretch()
{
    Reshape(Vec2(0), Vec2(1), Vec2(0), Vec2(0));
}

Vec2 RectTransform::Size() const
{
    Layout::Update();
    return CurrentSize();
}

void RectTransform::SetSize(UiAxis axis, float size)
{
    Vec2 delta = m_sizeDelta;
    // For a size of 120 over an anchor span of 100 the delta is 20. The other axis keeps its
    // delta.
    delta[axis] = size - AnchorSpan()[axis];
    SetSizeDelta(delta);
}

void RectTransform::Place(UiAxis axis, float inset, float size)
{
    Vec2 min = m_anchorMin;
    Vec2 max = m_anchorMax;
    Vec2 position = m_anchoredPosition;
    Vec2 delta = m_sizeDelta;
    min[axis] = max[axis] = axis == AxisX ? 0 : 1;
    // Y points up, so an inset from the top counts downwards. Inset 10, size 30 and pivot 0.5 give
    // -40 + 15 = -25, which covers -40 to -10 below the edge; along x the same numbers give 10 +
    // 15 = 25.
    position[axis] = (axis == AxisX ? inset : -inset - size) + size * m_pivot[axis];
    delta[axis] = size;
    Reshape(min, max, position, delta);
}

Rect RectTransform::LocalRect() const
{
    const Vec2 size = Size();
    // The pivot is the origin: a size of 100 with a pivot of 0.25 runs from -25 to 75.
    return {-size * m_pivot, size - size * m_pivot};
}

std::array<Vec3, 4> RectTransform::WorldCorners() const
{
    std::array<Vec3, 4> corners{};
    std::ranges::transform(CornersOf(LocalRect()), corners.begin(),
                           [this](Vec2 corner) { return TransformPoint(Vec3(corner, 0)); });
    return corners;
}

Rect RectTransform::BoundsIn(const RectTransform& other) const
{
    // Also brings layout up to date, which PlaneMap::Between relies on and does not do itself.
    const Rect rect = LocalRect();
    // Going by way of the world would fail while a common ancestor is scaled to nothing.
    if (Owner().IsWithin(other.Owner()))
        return PlaneMap::Between(*this, &other).Bounds(rect);

    std::array<Vec2, 4> corners{};
    std::ranges::transform(WorldCorners(), corners.begin(),
                           [&](const Vec3& corner) { return Vec2(other.InverseTransformPoint(corner)); });
    return BoxAround(corners);
}

Vec2 RectTransform::LocalToScreen(Vec2 local) const
{
    return PlaneMap::ToScreen(*this).Apply(local);
}

std::optional<Vec2> RectTransform::ScreenToLocal(Vec2 screen) const
{
    return PlaneMap::ToScreen(*this).Invert(screen);
}

Rect RectTransform::ScreenRect() const
{
    return PlaneMap::ToScreen(*this).Bounds(LocalRect());
}

Vec3 RectTransform::LocalPosition() const
{
    // Only z is kept in the base class; x and y follow from the anchors, so they change when the
    // parent's size does.
    return {AnchorPoint() + m_anchoredPosition, Transform::LocalPosition().z};
}

void RectTransform::SetLocalPosition(const Vec3& position)
{
    // Takes off what LocalPosition adds, so that reading the position back gives the one that was
    // set.
    SetAnchoredPosition(Vec2(position) - AnchorPoint());
    Transform::SetLocalPosition({0, 0, position.z});
}

void RectTransform::OnParentChanged()
{
    Layout::Invalidate(*this);
    // A new parent can change the anchor span on either axis, so both are flagged.
    NotifyResized(true, true);
}

void RectTransform::OnChildrenChanged()
{
    Layout::Invalidate(*this);
    DisplayList::Invalidate(Owner());
}

void RectTransform::OnMoved()
{
    DisplayList::Invalidate(Owner());
}

Vec2 RectTransform::CurrentSize() const
{
    return AnchorSpan() + m_sizeDelta;
}

Vec2 RectTransform::AnchorSpan() const
{
    // Anchors that meet span nothing whatever the parent's size. Otherwise CurrentSize climbs from
    // parent to parent until it reaches such a rectangle or one without a parent rectangle.
    const RectTransform* parent = m_anchorMin == m_anchorMax ? nullptr : ParentRect();
    return parent ? parent->CurrentSize() * (m_anchorMax - m_anchorMin) : Vec2(0);
}

Vec2 RectTransform::AnchorPoint() const
{
    const RectTransform* parent = ParentRect();
    // Where the pivot falls between the anchors: 0.2 and 0.6 with a pivot of 0.5 give 0.4. In a
    // parent 100 wide whose own pivot is 0.5, that lies at 100 * (0.4 - 0.5) = -10.
    const Vec2 fraction = m_anchorMin + (m_anchorMax - m_anchorMin) * m_pivot;
    return parent ? parent->CurrentSize() * (fraction - parent->m_pivot) : Vec2(0);
}

void RectTransform::Reshape(Vec2 anchorMin, Vec2 anchorMax, Vec2 position, Vec2 sizeDelta)
{
    // Compares the distance between the anchors, not the anchors themselves: going from 0 and 0.5
    // to 0.5 and 1 moves the rectangle without resizing it.
    const auto changed = [&](UiAxis axis) {
        return anchorMax[axis] - anchorMin[axis] != m_anchorMax[axis] - m_anchorMin[axis] ||
               sizeDelta[axis] != m_sizeDelta[axis];
    };
    const bool widthChanged = changed(AxisX);
    const bool heightChanged = changed(AxisY);
    const bool resized = widthChanged || heightChanged;
    // The upper anchor needs no test of its own, since an equal span and an equal lower anchor fix
    // it.
    if (!resized && anchorMin == m_anchorMin && position == m_anchoredPosition)
        return;
    m_anchorMin = anchorMin;
    m_anchorMax = anchorMax;
    m_anchoredPosition = position;
    m_sizeDelta = sizeDelta;
    // The fields are stored by now, so whoever is notified reads the new size.
    Invalidate();
    if (resized)
        NotifyResized(widthChanged, heightChanged);
}

void RectTransform::NotifyResized(bool widthChanged, bool heightChanged)
{
    Layout::Resized(*this, widthChanged, heightChanged);
    for (Component* component : Owner().Components())
        if (auto* widget = dynamic_cast<Widget*>(component))
            widget->OnResized();
    // Children whose anchors meet on both axes keep their size, and the walk stops at them. A
    // child stretched only along x never gets the height flag, though its widgets are still told.
    for (const Object* child : Owner().Children())
        if (RectTransform* rect = Of(child); rect && rect->m_anchorMin != rect->m_anchorMax)
            rect->NotifyResized(widthChanged && rect->m_anchorMin.x != rect->m_anchorMax.x,
                                heightChanged && rect->m_anchorMin.y != rect->m_anchorMax.y);
}

} // namespace engine
