#pragma once

#include "client/core/CustomParam.h"
#include "engine/base/Delegate.h"
#include "engine/scene/Component.h"

namespace client {

using TimerRunning = Delegate<void(CustomParam&)>;
using TimerFinish = Delegate<void(CustomParam&)>;

// A timer on an object of its own that runs on real time. Times are seconds.
class ObjectTimer final : public Component {
public:
    static Handle<ObjectTimer> CreateTimer(std::string timerName, bool isdestory = true);

    // Calls onRunning every `duration` and onFinish after `total`, or never when that is not positive.
    // The time already elapsed or paused is kept.
    void Run(float duration, float total, TimerFinish onFinish, TimerRunning onRunning = {},
             bool repeate = false, CustomParam args = {});
    void Pause();
    void Connitue();
    void ReStart();
    // Adds to the total.
    void ChangeTotalTime(float val) { m_totalTime += val; }
    void Destroy();

    bool IsRun() const { return m_isRun; }
    bool IsFinish() const { return m_isFinish; }
    float CurrTime() const { return static_cast<float>(m_currTime); }
    float TotalTime() const { return m_totalTime; }

private:
    void OnFrame() override;
    void OnDestroyed() override { Destroy(); }
    bool WarnIfFinished() const;

    TimerFinish m_onFinishHandler;
    TimerRunning m_onRunningHandler;
    CustomParam m_myArgs;
    float m_totalTime = 0;
    float m_durationTime = 1;
    double m_timeStart = 0;
    double m_pauseTime = 0;
    double m_offsetTime = 0;
    double m_currTime = 0;
    double m_nextTime = 0;
    bool m_isRepeate = false;
    bool m_isRun = false;
    bool m_isFinish = false;
    bool m_isFinishDestory = true;
};

} // namespace client
