/*
 * Drags, the wheel and glides each work out a new position for the content and hand it to
 * SetContentAnchoredPosition, which holds the axes that don't scroll and measures again.
 * CalculateOffset and PositionOf read the stored bounds, so UpdateBounds has to run before them.
 * Once a frame, OnLateFrame refreshes the bounds and bars, then lets the content glide or, during
 * a drag, measures its speed for the glide to come. It reports the position only if something
 * changed since the last report.
 */
#include "engine/ui/controls/ScrollArea.h"

#include "engine/base/Time.h"
#include "engine/ui/controls/Scrollbar.h"

#include <cmath>

namespace engine {
namespace {

// Lengths and speeds below this count as none.
constexpr float Negligible = 0.01f;
// A speed that shrinks by a share each frame would never quite reach zero, so a glide slower than
// this is stopped.
constexpr float SlowestGlide = 1;
constexpr float UnitsPerNotch = 80;
// How quickly, per second, the measured speed follows the pointer's.
constexpr float SpeedTracking = 10;

bool IsNegligible(Vec2 vector)
{
    return glm::length(vector) < Negligible;
}

// How far content that is pulled beyond its end gives way: ever less, and never a whole view.
float RubberBand(float overstretch, float viewSize)
{
    constexpr float Give = 0.55f;
    if (viewSize <= 0)
        return 0;
    // In a view of 100, an overstretch of 100 gives way by (1 - 1 / 1.55) * 100, about 35.5.
    return std::copysign((1 - 1 / (std::abs(overstretch) * Give / viewSize + 1)) * viewSize, overstretch);
}

// One step of a critically damped spring; gives the distance covered.
float Spring(float distance, float& speed, float smoothTime, float seconds)
{
    // The floor keeps a smoothTime of zero from dividing by zero. From rest, with a distance of
    // 10, a smoothTime of 0.1 and 0.05 seconds, rate is 20, drift -10 and decay about 0.37, so
    // some 2.6 is covered.
    const float rate = 2 / std::max(smoothTime, Negligible);
    const float decay = std::exp(-rate * seconds);
    const float drift = (speed - rate * distance) * seconds;
    speed = (speed - rate * drift) * decay;
    return distance + (drift - distance) * decay;
}

} // namespace

void ScrollArea::Describe(TypeBuilder<ScrollArea>& type)
{
    type.Field("content", &ScrollArea::m_content)
        .Field("viewport", &ScrollArea::m_viewport)
        .Field("horizontal", &ScrollArea::m_horizontal)
        .Field("vertical", &ScrollArea::m_vertical)
        .Field("movementType", &ScrollArea::m_movementType)
        .Field("elasticity", &ScrollArea::m_elasticity)
        .Field("inertia", &ScrollArea::m_inertia)
        .Field("decelerationRate", &ScrollArea::m_decelerationRate)
        .Field("scrollSensitivity", &ScrollArea::m_scrollSensitivity)
        .Field("horizontalBar", &ScrollArea::m_horizontalBar)
        .Field("verticalBar", &ScrollArea::m_verticalBar)
        .Field("horizontalBarVisibility", &ScrollArea::m_horizontalBarVisibility)
        .Field("verticalBarVisibility", &ScrollArea::m_verticalBarVisibility)
        .Field("horizontalBarSpacing", &ScrollArea::m_horizontalBarSpacing)
        .Field("verticalBarSpacing", &ScrollArea::m_verticalBarSpacing)
        .Field("onValueChanged", &ScrollArea::m_valueChanged);
}

void ScrollArea::SetScrolls(bool horizontal, bool vertical)
{
    m_horizontal = horizontal;
    m_vertical = vertical;
}

float ScrollArea::NormalizedPosition(UiAxis axis)
{
    UpdateBounds(false);
    return PositionOf(axis);
}

void ScrollArea::SetNormalizedPosition(UiAxis axis, float value)
{
    UpdateBounds(false);
    const float hidden = (m_contentBounds.Size() - m_viewBounds.Size())[axis];
    Vec2 shift(0);
    // With the view from 0 to 100 and the content from 0 to 300, 200 is hidden; a value of 0.5
    // wants the content's start at -100, a shift of -100.
    shift[axis] = m_viewBounds.min[axis] - value * hidden - m_contentBounds.min[axis];
    if (!m_content || std::abs(shift[axis]) <= Negligible)
        return;
    m_content->SetAnchoredPosition(m_content->AnchoredPosition() + shift);
    // Ends a glide along this axis only; the other axis keeps its speed.
    m_velocity[axis] = 0;
    UpdateBounds(true);
}

void ScrollArea::ShiftOrigin(Vec2 offset)
{
    // The first keeps a drag from jumping back, the second keeps the shift from being measured as
    // speed.
    m_contentStart += offset;
    m_previousPosition += offset;
}

void ScrollArea::OnBeginDrag(const PointerEventData& event)
{
    if (!m_content)
        return;
    // Comes before RestartDrag, since an override of UpdateItems may move the content whose
    // position is noted there.
    UpdateBounds(true);
    RestartDrag(event);
    m_dragPointer = event.pointerId;
}

void ScrollArea::OnDrag(const PointerEventData& event)
{
    const std::optional<Vec2> pointer = View().ScreenToLocal(event.position);
    if (m_dragPointer != event.pointerId || !pointer || !m_content)
        return;
    UpdateBounds(true);
    // Reckoned from the start of the drag rather than from the last event, so the give of the
    // rubber band doesn't add up.
    Vec2 position = m_contentStart + *pointer - m_pointerStart;
    const Vec2 offset = CalculateOffset(position - m_content->AnchoredPosition());
    // This brings the position fully into range, and the elastic case then gives part of it back:
    // pulled 100 too far in a view of 100, the content ends about 35.5 beyond its end.
    position += offset;
    if (m_movementType == MovementType::Elastic)
        for (const UiAxis axis : UiAxes)
            position[axis] -= RubberBand(offset[axis], m_viewBounds.Size()[axis]);
    SetContentAnchoredPosition(position);
}

void ScrollArea::OnEndDrag(const PointerEventData& event)
{
    if (m_dragPointer == event.pointerId)
        m_dragPointer.reset();
}

UiAxis ScrollArea::MainAxis(Vec2 direction)
{
    // A tie counts as vertical.
    return std::abs(direction.x) > std::abs(direction.y) ? AxisX : AxisY;
}

bool ScrollArea::TakesDrag(Vec2 direction) const
{
    return Scrolls(MainAxis(direction));
}

WheelFit ScrollArea::Fits(Vec2 notches) const
{
    const UiAxis along = MainAxis(notches);
    const UiAxis across = along == AxisX ? AxisY : AxisX;
    if (!m_content)
        return WheelFit::None;
    if (Scrolls(along) && HasMoreToSee(along))
        return WheelFit::Along;
    // With one way to go, either wheel goes it.
    if (!Scrolls(along) && Scrolls(across) && HasMoreToSee(across))
        return WheelFit::Turned;
    return WheelFit::None;
}

bool ScrollArea::HasMoreToSee(UiAxis axis) const
{
    // Measures afresh, because the stored bounds may be out of date.
    return MeasureContent().Size()[axis] > View().LocalRect().Size()[axis] + Negligible;
}

void ScrollArea::OnWheel(const PointerEventData& event)
{
    if (!m_content)
        return;
    UpdateBounds(true);
    // Down and to the right lead on through the content, in a row as in a column, as the desktop's wheels do.
    Vec2 notches = -event.wheel;
    // With one way to go, either wheel goes it.
    if (m_horizontal != m_vertical) {
        // Whichever wheel turned more decides, and its movement is put on both axes;
        // SetContentAnchoredPosition drops the one that doesn't scroll. A wheel of (0, -1) gives
        // notches of (-1, 1), which at a sensitivity of 1 moves the content 80 left or 80 up.
        const float forward = std::abs(notches.x) > std::abs(notches.y) ? -notches.x : notches.y;
        notches = {-forward, forward};
    }
    Vec2 delta = notches * UnitsPerNotch * m_scrollSensitivity;
    // Stops the content right at its end; an elastic area may overshoot here and springs back in
    // Glide.
    if (m_movementType == MovementType::Clamped)
        delta += CalculateOffset(delta);
    SetContentAnchoredPosition(m_content->AnchoredPosition() + delta);
}

Rect ScrollArea::MeasureContent() const
{
    return m_content ? m_content->BoundsIn(View()) : Rect{};
}

void ScrollArea::UpdateBounds(bool updateItems)
{
    m_viewBounds = View().LocalRect();
    m_contentBounds = MeasureContent();
    if (!m_content)
        return;
    // Passes copies because the parameters are references, and an override that updates the bounds
    // would change the members under them.
    if (updateItems && UpdateItems(Rect(m_viewBounds), Rect(m_contentBounds)))
        m_contentBounds = MeasureContent();

    // Content of 60 in a view of 100 has an excess of 40. With a pivot of 1 it all goes below the
    // content, which therefore rests at the top; with 0.5 each side gets 20.
    const Vec2 excess = glm::max(m_viewBounds.Size() - m_contentBounds.Size(), 0.0f);
    m_contentBounds.min -= excess * m_content->Pivot();
    m_contentBounds.max += excess * (1.0f - m_content->Pivot());
}

void ScrollArea::RestartDrag(const PointerEventData& event)
{
    m_pointerStart = View().ScreenToLocal(event.position).value_or(Vec2(0));
    m_contentStart = m_content->AnchoredPosition();
}

Vec2 ScrollArea::CalculateOffset(Vec2 delta) const
{
    Vec2 offset(0);
    if (m_movementType == MovementType::Unrestricted)
        return offset;
    for (const UiAxis axis : UiAxes) {
        // A positive gap is empty view at that end. With the view from 0 to 100 and the content
        // from 0 to 300, a delta of 20 leaves a lowGap of 20 and gives -20, while -230 leaves a
        // highGap of 30 and gives 30.
        const float lowGap = m_contentBounds.min[axis] + delta[axis] - m_viewBounds.min[axis];
        const float highGap = m_viewBounds.max[axis] - m_contentBounds.max[axis] - delta[axis];
        if (Scrolls(axis))
            offset[axis] = lowGap > 0 ? -lowGap : std::max(highGap, 0.0f);
    }
    return offset;
}

void ScrollArea::SetContentAnchoredPosition(Vec2 position)
{
    const Vec2 current = m_content->AnchoredPosition();
    position = {m_horizontal ? position.x : current.x, m_vertical ? position.y : current.y};
    if (position != current) {
        m_content->SetAnchoredPosition(position);
        UpdateBounds(true);
    }
}

void ScrollArea::OnEnabled()
{
    Widget::OnEnabled();
    if (m_horizontalBar)
        m_horizontalBar->ValueChanged().Add({this, &ScrollArea::OnHorizontalBar});
    if (m_verticalBar)
        m_verticalBar->ValueChanged().Add({this, &ScrollArea::OnVerticalBar});
}

void ScrollArea::OnDisabled()
{
    Widget::OnDisabled();
    if (m_horizontalBar)
        m_horizontalBar->ValueChanged().Remove({this, &ScrollArea::OnHorizontalBar});
    if (m_verticalBar)
        m_verticalBar->ValueChanged().Remove({this, &ScrollArea::OnVerticalBar});
    // A drag left standing would keep the content from gliding once the area is enabled again.
    m_dragPointer.reset();
    StopMovement();
}

void ScrollArea::OnLateFrame()
{
    if (!m_content)
        return;
    UpdateBounds(true);
    // May resize the viewport and update the bounds, so the offset is calculated only afterwards.
    ShowBars();

    const float seconds = Time::Delta();
    Vec2 offset = CalculateOffset(Vec2(0));
    if (!IsDragging() && !(IsNegligible(offset) && IsNegligible(m_velocity))) {
        offset = Glide(offset, seconds);
    } else if (IsDragging() && m_inertia && seconds > 0) {
        const Vec2 speed = (m_content->AnchoredPosition() - m_previousPosition) / seconds;
        // Moves only part of the way to the latest speed, which evens out jerks: at 0.02 seconds a
        // fifth, so 0 becomes 100 when the pointer does 500. Holding still before letting go makes
        // the speed fade.
        m_velocity = Lerp(m_velocity, speed, seconds * SpeedTracking);
    }

    const Vec2 position = m_content->AnchoredPosition();
    if (position == m_previousPosition && m_viewBounds == m_previousView &&
        m_contentBounds == m_previousContent)
        return;
    // Stored before the event goes out, so that a listener's own move shows up as a change in the
    // next frame.
    m_previousPosition = position;
    m_previousView = m_viewBounds;
    m_previousContent = m_contentBounds;
    UpdateBars(offset);
    m_valueChanged({PositionOf(AxisX), PositionOf(AxisY)});
}

bool ScrollArea::Overflows(UiAxis axis) const
{
    return m_contentBounds.Size()[axis] > m_viewBounds.Size()[axis] + Negligible;
}

float ScrollArea::PositionOf(UiAxis axis) const
{
    const float before = m_viewBounds.min[axis] - m_contentBounds.min[axis];
    // With nothing hidden the division below would have no meaning, so the answer is one end or
    // the other.
    if (!Overflows(axis))
        return before > Negligible ? 1 : 0;
    return before / (m_contentBounds.Size() - m_viewBounds.Size())[axis];
}

// Gives the offset that remains.
Vec2 ScrollArea::Glide(Vec2 offset, float seconds)
{
    Vec2 delta(0);
    for (const UiAxis axis : UiAxes) {
        float& speed = m_velocity[axis];
        // The spring takes over from the glide on an axis that is out of range, and starts from
        // the speed it had.
        if (m_movementType == MovementType::Elastic && offset[axis] != 0) {
            delta[axis] = Spring(offset[axis], speed, m_elasticity, seconds);
            continue;
        }
        // The power makes the slowdown independent of the frame rate: with a rate of 0.135, half a
        // second leaves about 0.37 of the speed, in however many frames.
        speed *= m_inertia ? std::pow(m_decelerationRate, seconds) : 0;
        if (std::abs(speed) < SlowestGlide)
            speed = 0;
        delta[axis] = speed * seconds;
    }
    if (m_movementType == MovementType::Clamped)
        delta += CalculateOffset(delta);
    SetContentAnchoredPosition(m_content->AnchoredPosition() + delta);

    // The content has moved, so the offset passed in no longer holds.
    offset = CalculateOffset(Vec2(0));
    // OnLateFrame doesn't call Glide again once both are negligible, so the end has to be told
    // here.
    if (IsNegligible(offset) && IsNegligible(m_velocity))
        OnRest();
    return offset;
}

} // namespace engine
