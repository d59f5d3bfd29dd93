#pragma once

#include "client/core/Client.h"
#include "engine/base/Delegate.h"
#include "engine/scene/Curve.h"

namespace client {

enum class TweenType { Position, Scale, Alpha, Rotation };

// The progress of one animated property of a SimpleTween.
class TweenOperation {
public:
    using Apply = Delegate<void(float progress)>;

    TweenOperation(Curve curve, float velocity, TweenType type, Apply apply);

    void Play() { Restart(false); }
    void ReversePlay() { Restart(true); }
    void Pause() { m_isRun = false; }
    void Connitue() { m_isRun = true; }
    void Reset();
    void Reset(Curve curve, float velocity);

    // One frame. The run ends, on the exact end value, a frame after its time has passed.
    void UpdateTween();
    // Stops the run if its time has passed, and says so.
    bool IsFinish();
    bool IsDone() const { return !m_isRun; }
    TweenType Type() const { return m_tweenType; }

private:
    void Restart(bool reverse);

    TweenType m_tweenType;
    Curve m_aniCurve;
    // Divides the frame time.
    float m_velocity;
    Apply m_tweenFun;
    bool m_reverse = false;
    bool m_isRun = false;
    float m_progress = 0;
    float m_counterTween = 0;
};

} // namespace client
