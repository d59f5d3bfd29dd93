/*
 * Drags a chain of points behind the object each frame and hands them to the LineRenderer beside
 * it. The first point sits on the object, and each later one eases towards a place one step past
 * its predecessor, with a wave and a jitter added. The point count is fixed on the first frame, so
 * changing lengthOfLineRenderer later has no effect.
 */
#include "client/fx/model/LineRebdererAni.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/TypeRegistry.h"

namespace client {

void LineRebdererAni::Describe(TypeBuilder<LineRebdererAni>& type)
{
    using Self = LineRebdererAni;
    type.Field("lengthOfLineRenderer", &Self::lengthOfLineRenderer).Field("DingDian", &Self::DingDian);
    type.Field("SuiJi", &Self::SuiJi).Field("PingPong", &Self::PingPong);
    type.Field("GenSuiSpeed", &Self::GenSuiSpeed).Field("RaoDongSpeed", &Self::RaoDongSpeed);
    type.Field("Follow", &Self::Follow).Field("DingDianJuli", &Self::DingDianJuli);
}

void LineRebdererAni::OnFirstFrame()
{
    m_posDian.assign(std::max(lengthOfLineRenderer, 1), GetTransform().Position());
    for (std::size_t i = 1; i < m_posDian.size(); ++i)
        m_posDian[i] += Step() * static_cast<float>(i);
}

void LineRebdererAni::OnFrame()
{
    DingDianGenSui();
    m_posDian.at(0) = GetTransform().Position();
    for (int i = 1; i < std::ssize(m_posDian); ++i) {
        const Vec3 target = m_posDian[i - 1] + Step() + PingPongPianYi(i);
        // The predecessor has already moved this frame. With a speed of 3 and a frame of 0.02 s, a
        // point covers 6% of the way to its target; the jitter comes on top, unscaled by time.
        m_posDian[i] = Lerp(m_posDian[i], target, Time::Delta() * GenSuiSpeed) + SuiJiPianYi();
    }
    if (const Handle<LineRenderer> line = GetComponent<LineRenderer>())
        line->SetPoints(m_posDian);
}

void LineRebdererAni::DingDianGenSui()
{
    if (Follow)
        DingDian = GetTransform().Forward() * DingDianJuli;
}

Vec3 LineRebdererAni::PingPongPianYi(int i)
{
    if (RaoDongSpeed == 0)
        RaoDongSpeed = 0.001f;
    return Heading() * (PingPong * static_cast<float>(std::sin(Time::Now() * RaoDongSpeed + i)));
}

Vec3 LineRebdererAni::SuiJiPianYi() const
{
    const auto within = [](float reach) { return Random::Range(-reach, reach); };
    return Heading() * Vec3{within(SuiJi.x), within(SuiJi.y), within(SuiJi.z)};
}

Vec3 LineRebdererAni::Step() const
{
    // Twenty points have 19 gaps, so a DingDian of length 19 gives steps of length 1. Both callers
    // ask only for points from index 1 on, so there are at least two points and the divisor is not
    // 0.
    return DingDian / static_cast<float>(m_posDian.size() - 1);
}

Quat LineRebdererAni::Heading() const
{
    return {Axis::Forward, Normalized(DingDian - m_posDian.at(0))};
}

} // namespace client
