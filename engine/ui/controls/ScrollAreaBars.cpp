#include "engine/base/Log.h"
#include "engine/ui/controls/ScrollArea.h"
#include "engine/ui/controls/Scrollbar.h"

#include <algorithm>

// The part of ScrollArea that looks after its scroll bars.
namespace engine {

Scrollbar* ScrollArea::Bar(UiAxis axis) const
{
    return (axis == AxisX ? m_horizontalBar : m_verticalBar).Get();
}

ScrollbarVisibility ScrollArea::BarVisibility(UiAxis axis) const
{
    if (!Bar(axis))
        return ScrollbarVisibility::Permanent;
    return axis == AxisX ? m_horizontalBarVisibility : m_verticalBarVisibility;
}

void ScrollArea::ShowBars()
{
    for (const UiAxis axis : UiAxes)
        if (BarVisibility(axis) != ScrollbarVisibility::Permanent)
            Bar(axis)->Owner().SetActive(Overflows(axis));
    MakeRoomForBars();
}

// What the bar of that axis takes from the viewport, across the axis.
float ScrollArea::RoomForBar(UiAxis axis) const
{
    if (BarVisibility(axis) != ScrollbarVisibility::AutoHideAndExpandViewport || !Overflows(axis))
        return 0;
    const Vec2 size = Bar(axis)->GetRect().Size();
    return axis == AxisX ? size.y + m_horizontalBarSpacing : size.x + m_verticalBarSpacing;
}

// The bars lie along the bottom and the right edge.
void ScrollArea::MakeRoomForBars()
{
    const auto expands = [this](UiAxis axis) {
        return BarVisibility(axis) == ScrollbarVisibility::AutoHideAndExpandViewport;
    };
    if (!std::ranges::any_of(UiAxes, expands) || !m_viewport || m_viewport->ParentRect() != &GetRect())
        return;

    const Rect offsets{{0, RoomForBar(AxisX)}, {-RoomForBar(AxisY), 0}};
    m_viewport->SetAnchors(Vec2(0), Vec2(1));
    m_viewport->SetOffsets(offsets.min, offsets.max);
    for (const UiAxis axis : UiAxes) {
        if (!Bar(axis) || !expands(axis == AxisX ? AxisY : AxisX))
            continue;
        RectTransform& bar = Bar(axis)->GetRect();
        bar.Place(axis, 0, m_viewport->Size()[axis]);
    }
    UpdateBounds(false);
}

void ScrollArea::UpdateBars(Vec2 offset)
{
    for (const UiAxis axis : UiAxes) {
        Scrollbar* bar = Bar(axis);
        if (!bar)
            continue;
        const float content = m_contentBounds.Size()[axis];
        bar->SetHandleSize(content > 0 ? (m_viewBounds.Size()[axis] - std::abs(offset[axis])) / content : 1);
        m_updatingBars = true;
        Guarded("scroll bar", [&] { bar->SetValue(PositionOf(axis)); });
        m_updatingBars = false;
    }
}

void ScrollArea::OnBarMoved(UiAxis axis, float value)
{
    // A bar that only follows the content must not pull it out of an overstretch.
    if (!m_updatingBars)
        SetNormalizedPosition(axis, value);
}

} // namespace engine
