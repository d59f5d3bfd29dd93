/*
 * Counts a total down frame by frame, passing the share left to an image and to the run callback.
 * SetTotalTime loads a round but leaves it stopped; Play starts it, and OnFrame then carries it on
 * until End closes it. Two clocks run side by side: m_tempTime falls from the total, while m_timer
 * climbs to the interval and starts over.
 */
#include "client/ui/framework/TimerCompoment.h"

#include "client/ui/framework/WidgetHelpers.h"
#include "engine/base/Time.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Text.h"

#include <utility>

namespace client {

void TimerCompoment::Describe(TypeBuilder<TimerCompoment>& type)
{
    type.Field("coolImage", &TimerCompoment::m_coolImage)
        .Field("coolText", &TimerCompoment::m_coolText)
        .Field("type", &TimerCompoment::m_type)
        .Field("IsLoop", &TimerCompoment::m_isLoop)
        .Field("IsImmediate", &TimerCompoment::m_isImmediate);
}

void TimerCompoment::OnCreated()
{
    // The order has to match TimerType, whose value is the index: Radial360 is 2 and picks Radial.
    constexpr FillMode Modes[] = {FillMode::Horizontal, FillMode::Vertical, FillMode::Radial};
    if (m_coolImage)
        m_coolImage->SetFill(Modes[static_cast<int>(m_type)]);
}

void TimerCompoment::SetTotalTime(float totaltime, OnStart onstart, OnFinish onfinish, OnRun onrun,
                                  OnInterval oninterval, float interval)
{
    m_isPlay = false;
    m_intervalTime = interval;
    m_totalTime = m_tempTime = totaltime;
    m_start = std::move(onstart);
    m_finish = std::move(onfinish);
    m_run = std::move(onrun);
    m_interval = std::move(oninterval);
}

void TimerCompoment::RefreshTotalTime(int totaltime)
{
    m_totalTime = m_tempTime = static_cast<float>(totaltime);
}

void TimerCompoment::AddTimeAction(float time, Delegate<void()> action)
{
    m_timeactionlist.push_back({time, std::move(action)});
}

void TimerCompoment::Play()
{
    m_timer = 0;
    m_isPlay = true;
    if (m_coolImage && !m_coolImage->Owner().IsActiveSelf()) {
        m_coolImage->SetFillAmount(1);
        m_coolImage->Owner().SetActive(true);
    }
    if (m_coolText && !m_coolText->Owner().IsActiveSelf()) {
        WidgetHelpers::SetText(m_coolText, m_totalTime - 1);
        m_coolText->Owner().SetActive(true);
    }
    // Taken out of the member first, so the callback runs once and may load a new one without
    // destroying itself while it runs.
    std::exchange(m_start, {})();
}

void TimerCompoment::Replay()
{
    m_timer = 0;
    m_isPlay = false;
    m_tempTime = m_totalTime;
    if (m_coolImage)
        m_coolImage->SetFillAmount(1);
}

void TimerCompoment::Zero()
{
    SetTotalTime(0);
    m_timer = 0;
    m_timeactionlist.clear();
}

void TimerCompoment::OnFrame()
{
    if (!m_isPlay)
        return;
    m_timer += Time::Delta();
    m_tempTime -= Time::Delta();

    // A total of zero counts as nothing left, which avoids a division by zero.
    const float share = m_totalTime > 0 ? Clamp01(m_tempTime / m_totalTime) : 0;
    if (m_coolImage)
        m_coolImage->SetFillAmount(share);
    m_run(share);
    RunTimeActions();
    if (m_timer >= m_intervalTime)
        RunInterval();
    // A callback in this same frame may have stopped the timer or loaded a new round, so m_isPlay
    // is tested again.
    if (m_isPlay && m_tempTime <= 0)
        End();
}

// By index, since an action may add to the list or empty it.
void TimerCompoment::RunTimeActions()
{
    // With a total of 10, an action set for 3 is due once 7 or less is left. Its entry stays,
    // emptied, so later frames run nothing for it.
    for (std::size_t i = 0; i < m_timeactionlist.size(); ++i)
        if (m_tempTime <= m_totalTime - m_timeactionlist[i].time)
            std::exchange(m_timeactionlist[i].action, {})();
}

void TimerCompoment::RunInterval()
{
    m_interval();
    m_timer = 0;
    WidgetHelpers::SetText(m_coolText, Saturate<int>(m_tempTime));
}

// The last round is cleared away before its callback runs, which may start the next.
void TimerCompoment::End()
{
    if (m_isLoop)
        return Replay();
    m_isPlay = false;
    m_run = {};
    m_timeactionlist.clear();
    WidgetHelpers::SetActive(m_coolImage, false);
    if (m_coolText && m_coolText->Owner().IsActiveSelf()) {
        WidgetHelpers::SetText(m_coolText, "");
        m_coolText->Owner().SetActive(false);
    }
    std::exchange(m_finish, {})();
}

} // namespace client
