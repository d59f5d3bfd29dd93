/*
 * Turns frame time into a curve value for one animated property and hands it to the callback,
 * ending on exactly 1, or on 0 in reverse.
 */
#include "client/ui/framework/TweenOperation.h"

#include "engine/base/Time.h"

#include <utility>

namespace client {

TweenOperation::TweenOperation(Curve curve, float velocity, TweenType type, Apply apply)
    : m_tweenType(type), m_aniCurve(std::move(curve)), m_velocity(velocity), m_tweenFun(std::move(apply))
{}

void TweenOperation::Restart(bool reverse)
{
    Reset();
    m_reverse = reverse;
    m_isRun = true;
}

void TweenOperation::Reset()
{
    m_isRun = false;
    m_counterTween = 0;
    m_progress = 0;
}

void TweenOperation::Reset(Curve curve, float velocity)
{
    m_aniCurve = std::move(curve);
    m_velocity = velocity;
    Reset();
}

bool TweenOperation::IsFinish()
{
    if (m_counterTween <= m_aniCurve.Length())
        return false;
    m_isRun = false;
    m_progress = m_reverse ? 0 : 1;
    return true;
}

void TweenOperation::UpdateTween()
{
    if (!m_isRun)
        return;
    if (!IsFinish()) {
        m_counterTween += Time::Delta() / m_velocity;
        // Reverse reads the same curve from its far end: with a length of 2 and 0.5 counted, it
        // evaluates at 1.5.
        m_progress = m_aniCurve.Evaluate(m_reverse ? m_aniCurve.Length() - m_counterTween : m_counterTween);
    }
    m_tweenFun(m_progress);
}

} // namespace client
