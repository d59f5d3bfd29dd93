/*
 * Runs coroutines across frames. A co_await stores a Wait in the RunningRoutine, IsDue tests it,
 * and Step resumes the innermost coroutine. Awaiting another Routine makes that one the innermost,
 * and its end hands the place back to the caller.
 */
#include "engine/scene/Routine.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"

namespace engine {

Wait Seconds(double seconds)
{
    Wait wait;
    wait.m_until = Time::Now() + seconds;
    return wait;
}

Wait EndOfFrame()
{
    Wait wait;
    wait.m_endOfFrame = true;
    return wait;
}

Routine::~Routine()
{
    if (m_coroutine)
        m_coroutine.destroy();
}

std::suspend_always Routine::promise_type::await_transform(Wait wait)
{
    running->m_wait = std::move(wait);
    running->m_waitingSince = Time::Frame();
    return {};
}

std::suspend_always Routine::promise_type::await_transform(std::shared_ptr<const Operation> operation)
{
    Wait wait;
    wait.m_operation = std::move(operation);
    return await_transform(std::move(wait));
}

// Returning the callee starts it at once, within the same Step.
std::coroutine_handle<> Routine::promise_type::Call::await_suspend(Coroutine from) noexcept
{
    promise_type& nested = callee.promise();
    nested.caller = from;
    nested.running = from.promise().running;
    nested.running->m_innermost = callee;
    return callee;
}

void Routine::promise_type::Call::await_resume() const
{
    if (callee.promise().error)
        std::rethrow_exception(callee.promise().error);
}

// When the routine was stopped meanwhile, its caller is not resumed: control returns to Step,
// which finds the innermost coroutine done.
std::coroutine_handle<> Routine::promise_type::ResumeCaller::await_suspend(Coroutine finished) noexcept
{
    const promise_type& promise = finished.promise();
    if (!promise.caller || !promise.running->GetLife().IsAlive())
        return std::noop_coroutine();
    promise.running->m_innermost = promise.caller;
    return promise.caller;
}

RunningRoutine::RunningRoutine(const Tracked& owner, Routine routine)
    : m_owner(&owner), m_routine(std::move(routine)), m_innermost(m_routine.m_coroutine)
{
    m_innermost.promise().running = this;
}

bool RunningRoutine::IsDue(bool endOfFrame) const
{
    if (!GetLife().IsAlive() || m_wait.m_endOfFrame != endOfFrame)
        return false;
    // A wait begun in frame 10 is due in frame 11 at the earliest, even for Seconds(0). An
    // end-of-frame wait can be due in the frame it began.
    return endOfFrame || (Time::Frame() > m_waitingSince && Time::Now() >= m_wait.m_until &&
                          (!m_wait.m_operation || m_wait.m_operation->IsDone()));
}

void RunningRoutine::Step()
{
    // Cleared before resuming, because the coroutine may store its next wait during the call.
    m_wait = {};
    m_innermost.resume();
    if (!m_innermost.done())
        return;
    Stop();
    if (const std::exception_ptr error = m_innermost.promise().error)
        Guarded("routine", [&] { std::rethrow_exception(error); });
}

} // namespace engine
