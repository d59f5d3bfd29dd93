/*
 * Measures elapsed real time each frame and calls the running and finish handlers from it. Run
 * stores the handlers and starts the clock, Pause and Connitue shift it by the time spent paused,
 * and the end leads to either ReStart or Destroy.
 */
#include "client/core/ObjectTimer.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/Object.h"

namespace client {

Handle<ObjectTimer> ObjectTimer::CreateTimer(std::string timerName, bool isdestory)
{
    ObjectTimer& timer = Object::Create(std::move(timerName)).AddComponent<ObjectTimer>();
    timer.m_isFinishDestory = isdestory;
    return &timer;
}

void ObjectTimer::Run(float duration, float total, TimerFinish onFinish, TimerRunning onRunning, bool repeate,
                      CustomParam args)
{
    m_totalTime = total;
    m_durationTime = duration;
    m_isRepeate = repeate;
    m_onFinishHandler = std::move(onFinish);
    m_onRunningHandler = std::move(onRunning);
    m_myArgs = std::move(args);
    m_timeStart = Time::Real();
    m_isRun = true;
    m_nextTime = m_currTime + duration;
}

void ObjectTimer::OnFrame()
{
    if (!m_isRun)
        return;
    // A callback that fails must neither come again every frame nor keep the timer from finishing.
    if (m_currTime >= m_nextTime) {
        Guarded(Owner().Name(), [this] { m_onRunningHandler(m_myArgs); });
        // Counted from the actual time, so a late frame delays the following calls and does not
        // cause a burst: with a duration of 1, a call at 1.3 puts the next at 2.3.
        m_nextTime = m_currTime + m_durationTime;
    }

    // Started at 10 and paused for 3 seconds, the timer reads 5 when the clock shows 18.
    m_currTime = Time::Real() - m_offsetTime - m_timeStart;
    if (m_totalTime <= 0 || m_currTime <= m_totalTime)
        return;
    Guarded(Owner().Name(), [this] { m_onFinishHandler(m_myArgs); });
    if (m_isRepeate)
        ReStart();
    else
        Destroy();
}

void ObjectTimer::Pause()
{
    if (WarnIfFinished())
        return;
    m_isRun = false;
    m_pauseTime = Time::Real();
}

void ObjectTimer::Connitue()
{
    // The m_isRun test keeps a second call from adding the same pause again.
    if (WarnIfFinished() || m_isRun)
        return;
    m_isRun = true;
    m_offsetTime += Time::Real() - m_pauseTime;
}

void ObjectTimer::ReStart()
{
    m_timeStart = Time::Real();
    m_offsetTime = 0;
    m_currTime = 0;
    m_nextTime = m_durationTime;
}

void ObjectTimer::Destroy()
{
    m_isRun = false;
    m_isFinish = true;
    // With the flag off the object stays, and the timer on it counts as finished.
    if (m_isFinishDestory)
        Owner().Destroy();
}

bool ObjectTimer::WarnIfFinished() const
{
    if (m_isFinish)
        Log::Warning("time is finish!!!");
    return m_isFinish;
}

} // namespace client
