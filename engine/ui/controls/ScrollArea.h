#pragma once

#include "engine/ui/UiEvent.h"
#include "engine/ui/Widget.h"
#include "engine/ui/input/PointerHandlers.h"

#include <optional>

namespace engine {

class Scrollbar;

enum class MovementType { Unrestricted, Elastic, Clamped };

constexpr std::string_view EnumNames(MovementType)
{
    return "Unrestricted Elastic Clamped";
}

enum class ScrollbarVisibility { Permanent, AutoHide, AutoHideAndExpandViewport };

constexpr std::string_view EnumNames(ScrollbarVisibility)
{
    return "Permanent AutoHide AutoHideAndExpandViewport";
}

// Moves a content rectangle within a view by dragging, with inertia, by the wheel and by scroll bars. The
// view needs a ClipArea to hide the rest, and a graphic to be dragged by its empty parts. The protected
// hooks let a list make and drop its content as it moves.
class ScrollArea : public Widget, public DragHandler, public WheelHandler {
public:
    static void Describe(TypeBuilder<ScrollArea>& type);

    Handle<RectTransform> Content() const { return m_content; }
    void SetContent(Handle<RectTransform> content) { m_content = content; }
    // The viewport, or without one the area's own rectangle.
    RectTransform& View() const { return m_viewport ? *m_viewport : GetRect(); }
    Handle<RectTransform> Viewport() const { return m_viewport; }
    bool Scrolls(UiAxis axis) const { return axis == AxisX ? m_horizontal : m_vertical; }
    void SetScrolls(bool horizontal, bool vertical);
    void SetMovementType(MovementType type) { m_movementType = type; }

    // 0 shows the content's left or bottom end, 1 its right or top end.
    float NormalizedPosition(UiAxis axis);
    Vec2 NormalizedPosition() { return {NormalizedPosition(AxisX), NormalizedPosition(AxisY)}; }
    void SetNormalizedPosition(UiAxis axis, float value);
    // With the normalized position, in each frame in which the view or the content changed.
    UiEvent<Vec2>& ValueChanged() { return m_valueChanged; }

    bool IsDragging() const { return m_dragPointer.has_value(); }
    Vec2 Velocity() const { return m_velocity; }
    void StopMovement() { m_velocity = Vec2(0); }
    // Call after moving the content by that much, so that a drag or a glide goes on undisturbed.
    void ShiftOrigin(Vec2 offset);

    void OnPotentialDrag(const PointerEventData& /*event*/) override { StopMovement(); }
    // Along a way it goes.
    bool TakesDrag(Vec2 direction) const override;
    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;
    WheelFit Fits(Vec2 notches) const override;
    void OnWheel(const PointerEventData& event) override;

protected:
    // There is more to see along that axis than the view shows.
    virtual bool HasMoreToSee(UiAxis axis) const;
    // Both in the view's local space, as of the last UpdateBounds. Content that is smaller than the view
    // counts as grown to the view's size, around its pivot.
    const Rect& ViewBounds() const { return m_viewBounds; }
    const Rect& ContentBounds() const { return m_contentBounds; }
    // The content as it is now, not grown.
    Rect MeasureContent() const;
    void UpdateBounds(bool updateItems);
    // Takes up the drag afresh from where the pointer and the content are now.
    void RestartDrag(const PointerEventData& event);

    // May add to the content and take from it; true when it did.
    virtual bool UpdateItems(const Rect& /*view*/, const Rect& /*content*/) { return false; }
    // What would bring the content back in range, were it moved by delta.
    virtual Vec2 CalculateOffset(Vec2 delta) const;
    virtual void SetContentAnchoredPosition(Vec2 position);
    // A glide or a spring has come to rest.
    virtual void OnRest() {}

    // An override calls these too.
    void OnEnabled() override;
    void OnDisabled() override;
    void OnLateFrame() override;

private:
    static UiAxis MainAxis(Vec2 direction);
    Scrollbar* Bar(UiAxis axis) const;
    ScrollbarVisibility BarVisibility(UiAxis axis) const;
    bool Overflows(UiAxis axis) const;
    float PositionOf(UiAxis axis) const;
    Vec2 Glide(Vec2 offset, float seconds);
    void ShowBars();
    float RoomForBar(UiAxis axis) const;
    void MakeRoomForBars();
    void UpdateBars(Vec2 offset);
    void OnBarMoved(UiAxis axis, float value);
    void OnHorizontalBar(float value) { OnBarMoved(AxisX, value); }
    void OnVerticalBar(float value) { OnBarMoved(AxisY, value); }

    Handle<RectTransform> m_content;
    Handle<RectTransform> m_viewport;
    bool m_horizontal = true;
    bool m_vertical = true;
    MovementType m_movementType = MovementType::Elastic;
    // The seconds that the spring takes, roughly.
    float m_elasticity = 0.1f;
    bool m_inertia = true;
    // The share of the speed that is left after a second.
    float m_decelerationRate = 0.135f;
    float m_scrollSensitivity = 1;
    Handle<Scrollbar> m_horizontalBar;
    Handle<Scrollbar> m_verticalBar;
    ScrollbarVisibility m_horizontalBarVisibility = ScrollbarVisibility::Permanent;
    ScrollbarVisibility m_verticalBarVisibility = ScrollbarVisibility::Permanent;
    float m_horizontalBarSpacing = 0;
    float m_verticalBarSpacing = 0;
    UiEvent<Vec2> m_valueChanged;

    Rect m_viewBounds{};
    Rect m_contentBounds{};
    Vec2 m_velocity{0};
    std::optional<int> m_dragPointer;
    Vec2 m_pointerStart{0};
    Vec2 m_contentStart{0};
    Vec2 m_previousPosition{0};
    Rect m_previousView{};
    Rect m_previousContent{};
    bool m_updatingBars = false;
};

} // namespace engine
