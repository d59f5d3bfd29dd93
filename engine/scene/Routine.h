#pragma once

#include "engine/base/Handle.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace engine {

// Something that takes several frames, such as a load or a web request.
class Operation {
public:
    virtual ~Operation() = default;
    virtual bool IsDone() const = 0;
};

// What a suspended routine waits for. Made by the functions below.
class Wait {
public:
    Wait() = default;

private:
    friend class RunningRoutine;
    friend class Routine;
    friend Wait Seconds(double seconds);
    friend Wait EndOfFrame();

    double m_until = 0;
    bool m_endOfFrame = false;
    std::shared_ptr<const Operation> m_operation;
};

inline Wait NextFrame()
{
    return {};
}

// Of the frame clock; at least until the next frame.
Wait Seconds(double seconds);
// After this frame has been drawn.
Wait EndOfFrame();

class RunningRoutine;

// A coroutine that waits across frames, started by Component::StartRoutine. It can co_await NextFrame(),
// Seconds(n), EndOfFrame(), another Routine, or a shared_ptr to an Operation (which takes at least one
// frame). Take arguments by value: references do not survive a wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ResumeCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Coroutine finished) noexcept;
        };

        struct Call : std::suspend_always {
            explicit Call(Coroutine nested) : callee(nested) {}
            std::coroutine_handle<> await_suspend(Coroutine from) noexcept;
            void await_resume() const;
            Coroutine callee;
        };

        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ResumeCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(Wait wait);
        std::suspend_always await_transform(std::shared_ptr<const Operation> operation);
        Call await_transform(Routine&& nested) { return Call(nested.m_coroutine); }

        RunningRoutine* running = nullptr;
        Coroutine caller;
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : m_coroutine(std::exchange(other.m_coroutine, nullptr)) {}
    ~Routine();

private:
    friend class RunningRoutine;

    explicit Routine(Coroutine coroutine) : m_coroutine(coroutine) {}

    Coroutine m_coroutine;
};

// A started routine. Handles to it test false once it has ended or was stopped.
class RunningRoutine final : public Tracked {
public:
    RunningRoutine(const Tracked& owner, Routine routine);

    // A routine that stops itself runs on to its next wait. Its locals go at the end of the frame.
    void Stop() { Expire(); }

private:
    friend class Routine;
    friend class Scene;

    bool IsDue(bool endOfFrame) const;
    void Step();

    const Tracked* m_owner;
    Routine m_routine;
    Routine::Coroutine m_innermost;
    Wait m_wait;
    std::int64_t m_waitingSince = 0;
};

using RoutineHandle = Handle<RunningRoutine>;

} // namespace engine
