/*
 * Holds custom messages between their arrival and the frame that runs them. Add reads a message
 * into a pooled task and queues it; ExecuteServerCustom pops tasks in turn, hands each to the
 * callbacks registered for its id, and returns it to the pool. Callbacks run inside that call, so
 * a slow one delays the rest of the queue.
 */
#include "client/net/CustomMessageQueue.h"

#include "client/net/wire/RvNetDefine.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"

#include <algorithm>
#include <chrono>

namespace client {
namespace {

using namespace std::chrono;

constexpr milliseconds FrameBudget{3};
constexpr std::size_t MaxPooledTasks = 1000;
constexpr int DropsPerWarning = 10'000;

// Rounding to microseconds first absorbs floating-point error, so a hair under 0.004 s still
// counts as 4 ms. The floor then makes 3.9 ms count as 3, which is not over the budget; the loop
// stops from 4 ms on.
milliseconds WholeMilliseconds(double seconds)
{
    return floor<milliseconds>(round<microseconds>(duration<double>(seconds)));
}

} // namespace

CustomMessageQueue::CustomMessageQueue()
{
    // Every known id gets an entry up front, which is how Register tells an unknown id from one
    // without callbacks.
    for (const SERVER_CUSTOM_MESSAGE_ENUM msgType : ServerCustomMessages)
        m_eventMap.try_emplace(msgType);
}

void CustomMessageQueue::Register(SERVER_CUSTOM_MESSAGE_ENUM msgType, CustomMessageCallback callback)
{
    const auto found = m_eventMap.find(msgType);
    if (found == m_eventMap.end())
        return Log::Error("There is no server custom message {}", static_cast<int>(msgType));
    found->second.push_back(std::move(callback));
}

void CustomMessageQueue::Unregister(SERVER_CUSTOM_MESSAGE_ENUM msgType, const CustomMessageCallback& callback)
{
    const auto found = m_eventMap.find(msgType);
    if (found == m_eventMap.end())
        return;
    auto& callbacks = found->second;
    const auto latest = std::find(callbacks.rbegin(), callbacks.rend(), callback);
    // A reverse iterator's base is one element further on, so it is advanced first to erase the
    // very element found.
    if (latest != callbacks.rend())
        callbacks.erase(std::next(latest).base());
}

std::size_t CustomMessageQueue::CallbackCount() const
{
    std::size_t count = 0;
    for (const auto& [msgType, callbacks] : m_eventMap)
        count += callbacks.size();
    return count;
}

void CustomMessageQueue::Add(NetReceiver& message)
{
    if (m_pool.empty())
        m_pool.push_back(std::make_unique<CustomParam>());
    // The task stays in the pool until it has been read whole.
    m_pool.back()->Clear();
    RvNetDefine::ReadCustomArgs(message, *m_pool.back());
    m_serverCustomMsgTasks.Push(std::move(m_pool.back()));
    m_pool.pop_back();
}

void CustomMessageQueue::ExecuteServerCustom()
{
    const double start = Time::Real();
    // The count is taken once, so messages that callbacks add wait for the next call.
    for (std::size_t left = m_serverCustomMsgTasks.Size(); left > 0; --left) {
        CustomMessageTask task = m_serverCustomMsgTasks.Pop();
        Run(*task);
        Recycle(std::move(task));
        if (WholeMilliseconds(Time::Real() - start) > FrameBudget)
            break;
    }
}

void CustomMessageQueue::Run(CustomParam& varList)
{
    const auto msgType = static_cast<SERVER_CUSTOM_MESSAGE_ENUM>(varList.GetInt(0));
    const auto found = m_eventMap.find(msgType);
    if (found == m_eventMap.end())
        return;
    auto& callbacks = found->second;
    std::erase_if(callbacks, [](const CustomMessageCallback& callback) { return !callback; });
    // Callbacks added during the run wait for the next message, and the size is read again each
    // time because a callback may unregister others and shorten the list.
    for (std::size_t i = 0, count = callbacks.size(); i < std::min(count, callbacks.size()); ++i) {
        // Each callback reads from the start, wherever the one before left the cursor.
        varList.SetPosition(0);
        try {
            callbacks[i](msgType, varList);
        } catch (const std::exception& error) {
            Log::Error("Server custom message {}: {}", static_cast<int>(msgType), error.what());
        }
    }
}

void CustomMessageQueue::Recycle(CustomMessageTask task)
{
    if (m_pool.size() < MaxPooledTasks) {
        task->Clear();
        m_pool.push_back(std::move(task));
    } else if (++m_poolFreeCount > DropsPerWarning) {
        Log::Error("CustomMessageTask Pool Warnning");
        m_poolFreeCount = 0;
    }
}

} // namespace client
