#pragma once

#include "engine/scene/Transform.h"
#include "engine/ui/LayoutSize.h"

#include <array>
#include <optional>
#include <string_view>

namespace engine {

// Indexes a Vec2.
enum UiAxis : int { AxisX, AxisY };

inline constexpr std::array UiAxes{AxisX, AxisY};

constexpr std::string_view EnumNames(UiAxis)
{
    return "X Y";
}

// A rectangle placed within its parent's. The anchors are fractions of the parent; the size is the span
// between them plus the size delta; the anchored position is where the pivot lies from its place in that
// span. Reading a size or position first runs any layout that is pending, so the answer is never stale.
class RectTransform final : public Transform {
public:
    static void Describe(TypeBuilder<RectTransform>& type);

    // Null for an object that has a plain transform, or for none.
    static RectTransform* Of(const Object* object);
    // A new object that covers its parent.
    static RectTransform& CreateStretched(std::string name, Object& parent);

    RectTransform* ParentRect() const;

    Vec2 AnchorMin() const { return m_anchorMin; }
    Vec2 AnchorMax() const { return m_anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return m_pivot; }
    void SetPivot(Vec2 pivot);
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    Vec2 SizeDelta() const;
    void SetSizeDelta(Vec2 delta);

    // From the lower anchor to the lower left corner, and from the upper anchor to the upper right one.
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    void SetOffsets(Vec2 min, Vec2 max);
    // Covers the parent exactly.
    void Stretch();

    Vec2 Size() const;
    // Keeps the anchors.
    void SetSize(UiAxis axis, float size);
    // Anchors to the parent's left or top edge, and starts that far in from it.
    void Place(UiAxis axis, float inset, float size);
    // Relative to the pivot.
    Rect LocalRect() const;
    // Lower left, upper left, upper right, lower right.
    std::array<Vec3, 4> WorldCorners() const;
    // The box around this rectangle, in the other's local space.
    Rect BoundsIn(const RectTransform& other) const;

    // The screen is in pixels from its lower left corner.
    Vec2 LocalToScreen(Vec2 local) const;
    // None while the rectangle is scaled or turned to nothing.
    std::optional<Vec2> ScreenToLocal(Vec2 screen) const;
    Rect ScreenRect() const;

    Vec3 LocalPosition() const override;
    void SetLocalPosition(const Vec3& position) override;

private:
    friend class Layout;

    void OnParentChanged() override;
    void OnChildrenChanged() override;
    void OnMoved() override;

    Vec2 CurrentSize() const;
    Vec2 AnchorSpan() const;
    Vec2 AnchorPoint() const;
    void Reshape(Vec2 anchorMin, Vec2 anchorMax, Vec2 position, Vec2 sizeDelta);
    void NotifyResized(bool widthChanged, bool heightChanged);

    Vec2 m_anchorMin{0.5f};
    Vec2 m_anchorMax{0.5f};
    Vec2 m_pivot{0.5f};
    Vec2 m_anchoredPosition{0};
    Vec2 m_sizeDelta{100};
    bool m_layoutPending = false;
    // Kept by Layout until something at or below the rectangle changes, or its size does.
    mutable std::array<std::optional<LayoutSize>, 2> m_measured;
    std::array<bool, 2> m_arranged{};
};

} // namespace engine
