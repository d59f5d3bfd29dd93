/*
 * Moves, scales, fades and rotates an object along paths of two or three points, with one
 * TweenOperation for each kind that has points. SetKind makes or resets the operations, Start sets
 * them going, and OnLateFrame advances them until all are done. Their progress comes back through
 * Apply, which writes the value to the object. m_isRun governs the frame updates: it is off while
 * the tween is paused, and while it is on a further Start is ignored.
 */
#include "client/ui/framework/SimpleTween.h"

#include "client/ui/framework/Bezier.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <utility>

namespace client {
namespace {

// Nothing for a path that has neither two nor three points.
template <class T>
std::optional<T> PointAt(const std::vector<T>& path, float t)
{
    if (path.size() == 2)
        return OnceBezier(t, path[0], path[1]);
    // The middle point is not itself the control point of the curve; GetPointC works that out from
    // all three.
    if (path.size() == 3)
        return SecondaryBezier(t, path[0], GetPointC(path[0], path[1], path[2]), path[2]);
    return std::nullopt;
}

} // namespace

void SimpleTween::Describe(TypeBuilder<SimpleTween>& type)
{
    type.Field("positionCurve", &SimpleTween::m_positionCurve)
        .Field("scaleCurve", &SimpleTween::m_scaleCurve)
        .Field("alphaCurve", &SimpleTween::m_alphaCurve)
        .Field("rotationCurve", &SimpleTween::m_rotationCurve)
        .Field("positions", &SimpleTween::m_positions)
        .Field("scales", &SimpleTween::m_scales)
        .Field("alphas", &SimpleTween::m_alphas)
        .Field("rotations", &SimpleTween::m_rotations)
        .Field("Immediately", &SimpleTween::m_immediately)
        .Field("velocity", &SimpleTween::m_velocity)
        .Field("reverse", &SimpleTween::m_reverse)
        .Field("loop", &SimpleTween::m_loop)
        .Field("ImgAlpha", &SimpleTween::m_imgAlpha)
        .Field("onBegin", &SimpleTween::OnBegin)
        .Field("onFinish", &SimpleTween::onFinish)
        .Field("onLoopFinish", &SimpleTween::onLoopFinish)
        .Method("Play", &SimpleTween::Play)
        .Method("ReversePlay", &SimpleTween::ReversePlay);
}

// A tween may be set or played before its object has ever been active.
void SimpleTween::Prepare()
{
    // The flag is set before the work, because the setters below call Prepare again through
    // SetKind and would otherwise recurse without end.
    if (std::exchange(m_prepared, true))
        return;
    SetTweenPosition(m_positions);
    SetTweenScale(m_scales);
    SetTweenAlpha(m_alphas);
    SetTweenRotation(m_rotations);
}

void SimpleTween::OnEnabled()
{
    if (m_immediately)
        Start(m_reverse);
}

template <class T>
void SimpleTween::SetKind(TweenType type, std::vector<T>& path, std::vector<T> points, Curve& pace,
                          std::optional<Curve> curve)
{
    Prepare();
    if (curve)
        pace = std::move(*curve);
    // Without points or curve keys the path and its operation stay as they were, though a curve
    // that was passed in has already been stored.
    if (points.empty() || pace.keys.empty())
        return;
    path = std::move(points);
    // The operation's action reads the path member on each step, so an existing operation needs
    // only a reset to follow the new points.
    if (TweenOperation* operation = Find(type))
        operation->Reset(pace, m_velocity);
    else
        m_operations.emplace_back(pace, m_velocity, type, [this, type](float t) { Apply(type, t); });
}

void SimpleTween::SetTweenPosition(std::vector<Vec2> points, std::optional<Curve> curve)
{
    SetKind(TweenType::Position, m_positions, std::move(points), m_positionCurve, std::move(curve));
}

void SimpleTween::SetTweenScale(std::vector<Vec2> points, std::optional<Curve> curve)
{
    SetKind(TweenType::Scale, m_scales, std::move(points), m_scaleCurve, std::move(curve));
}

void SimpleTween::SetTweenAlpha(std::vector<float> values, std::optional<Curve> curve)
{
    SetKind(TweenType::Alpha, m_alphas, std::move(values), m_alphaCurve, std::move(curve));
}

void SimpleTween::SetTweenRotation(std::vector<Vec3> points, std::optional<Curve> curve)
{
    SetKind(TweenType::Rotation, m_rotations, std::move(points), m_rotationCurve, std::move(curve));
}

void SimpleTween::SetFinishAction(Delegate<void()> action)
{
    // Replaces every earlier listener, including those that came from the asset's onFinish field.
    onFinish.Clear();
    onFinish.Add(std::move(action));
}

TweenOperation* SimpleTween::Find(TweenType type)
{
    const auto found = std::ranges::find(m_operations, type, &TweenOperation::Type);
    return found == m_operations.end() ? nullptr : &*found;
}

void SimpleTween::Start(bool reverse)
{
    if (m_isRun)
        return;
    Prepare();
    // Set before OnBegin, so a listener that calls Play from there does not start the tween a
    // second time.
    m_isRun = true;
    m_reverse = reverse;
    std::ranges::for_each(m_operations, reverse ? &TweenOperation::ReversePlay : &TweenOperation::Play);
    OnBegin();
}

void SimpleTween::Pause()
{
    m_isRun = false;
    std::ranges::for_each(m_operations, &TweenOperation::Pause);
}

void SimpleTween::Connitue()
{
    m_isRun = true;
    std::ranges::for_each(m_operations, &TweenOperation::Connitue);
}

void SimpleTween::Reset()
{
    m_isRun = false;
    for (TweenOperation& operation : m_operations)
        operation.Reset();
    if (const auto group = GetComponent<AlphaGroup>(); group && !m_alphas.empty())
        group->SetAlpha(m_alphas.front());
}

// Advances one kind by hand, whether or not the tween is running. A kind without an operation
// counts as done, so a caller waiting for it is not held up.
bool SimpleTween::ExecuteTween(TweenType type)
{
    TweenOperation* operation = Find(type);
    if (operation)
        operation->UpdateTween();
    return !operation || operation->IsDone();
}

void SimpleTween::OnLateFrame()
{
    if (!m_isRun)
        return;
    std::ranges::for_each(m_operations, &TweenOperation::UpdateTween);
    // With no operations this holds at once, so an empty tween finishes on its first late frame.
    if (!std::ranges::all_of(m_operations, &TweenOperation::IsDone))
        return;
    // Cleared before the listeners are called; otherwise Start would refuse the next round, or a
    // replay from a listener.
    m_isRun = false;
    if (m_loop) {
        onLoopFinish();
        // Each round keeps its direction and calls OnBegin again.
        Start(m_reverse);
    } else {
        onFinish();
        // OnEnabled starts in the direction of m_reverse, so after a finished reverse run the next
        // enabling plays forwards.
        m_reverse = false;
    }
}

void SimpleTween::Apply(TweenType type, float progress)
{
    switch (type) {
    case TweenType::Position:
        if (const auto position = PointAt(m_positions, progress))
            GetComponent<RectTransform>()->SetAnchoredPosition(*position);
        break;
    case TweenType::Scale:
        if (const auto scale = PointAt(m_scales, progress))
            GetTransform().SetLocalScale(Vec3(*scale, 0));
        break;
    case TweenType::Alpha:
        if (const auto alpha = PointAt(m_alphas, progress))
            ApplyAlpha(*alpha);
        break;
    case TweenType::Rotation:
        if (const auto angles = PointAt(m_rotations, progress))
            GetTransform().SetLocalEuler(*angles);
        break;
    }
}

void SimpleTween::ApplyAlpha(float alpha)
{
    // The graphic's own color is used only with m_imgAlpha set. Otherwise, or when there is no
    // Graphic, the alpha goes to the AlphaGroup, if there is one.
    if (const auto graphic = GetComponent<Graphic>(); graphic && m_imgAlpha)
        graphic->SetColor(graphic->GetColor().WithAlpha(alpha));
    else if (const auto group = GetComponent<AlphaGroup>())
        group->SetAlpha(alpha);
}

} // namespace client
