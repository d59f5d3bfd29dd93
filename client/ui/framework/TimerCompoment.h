#pragma once

#include "client/core/Client.h"
#include "engine/base/Delegate.h"
#include "engine/scene/Component.h"

#include <string_view>
#include <vector>

namespace engine {
class Image;
class Text;
} // namespace engine

namespace client {

// A countdown in seconds that can drain an image and show the seconds left. Any of its callbacks may set
// the timer anew.
class TimerCompoment final : public Component {
public:
    enum class TimerType { Horizontal, Vertical, Radial360 };

    using OnStart = Delegate<void()>;
    using OnFinish = Delegate<void()>;
    // Gets the share of the time that is left, from 1 down to 0.
    using OnRun = Delegate<void(float)>;
    using OnInterval = Delegate<void()>;

    static void Describe(TypeBuilder<TimerCompoment>& type);

    // Stops the timer and replaces its callbacks. The time actions stay.
    void SetTotalTime(float totaltime, OnStart onstart = {}, OnFinish onfinish = {}, OnRun onrun = {},
                      OnInterval oninterval = {}, float interval = 1);
    // Starts the count again from this total, running or not.
    void RefreshTotalTime(int totaltime);
    // Calls the action once, when that many seconds have elapsed.
    void AddTimeAction(float time, Delegate<void()> action);

    void Play();
    void Pause() { m_isPlay = false; }
    void Continue() { m_isPlay = true; }
    // Stops at the full time.
    void Replay();
    // Stops, and forgets the times, the callbacks and the time actions.
    void Zero();

    bool IsPlay() const { return m_isPlay; }
    float TotalTime() const { return m_totalTime; }
    // The seconds left.
    float TempTime() const { return m_tempTime; }
    Handle<Image> CoolImage() const { return m_coolImage; }
    Handle<Text> CoolText() const { return m_coolText; }

private:
    struct TimeAction {
        float time = 0;
        Delegate<void()> action;
    };

    void OnCreated() override;
    void OnFrame() override;

    void RunTimeActions();
    void RunInterval();
    void End();

    Handle<Image> m_coolImage;
    Handle<Text> m_coolText;
    TimerType m_type = TimerType::Vertical;
    bool m_isLoop = false;
    bool m_isImmediate = false;

    float m_totalTime = 0;
    float m_tempTime = 0;
    float m_timer = 0;
    float m_intervalTime = 1;
    bool m_isPlay = false;
    OnStart m_start;
    OnFinish m_finish;
    OnRun m_run;
    OnInterval m_interval;
    std::vector<TimeAction> m_timeactionlist;
};

constexpr std::string_view EnumNames(TimerCompoment::TimerType)
{
    return "Horizontal Vertical Radial360";
}

} // namespace client
