#pragma once

#include "client/core/CustomParam.h"
#include "client/core/GameEventTypes.h"
#include "client/core/ManagerTemplate.h"
#include "engine/base/CallbackList.h"

#include <condition_variable>
#include <mutex>
#include <stop_token>
#include <thread>

namespace client {

class NetReceiver;

// The list is the raiser's, and empty for an event without arguments. Handlers do not keep it.
using GameEventCallback = Delegate<void(GameEventTypes, CustomParam&)>;

// The event bus. Every handler runs on the main thread; other threads queue their events for it.
class GameEventManager final : public ManagerTemplate<GameEventManager> {
public:
    // The bus updates before everything else.
    static constexpr int Order = -200;

    // A handler registered twice is called twice; unregistering removes the later of the two.
    static void RegisterEvent(GameEventTypes eventType, GameEventCallback callback);
    static void UnregisterEvent(GameEventTypes eventType, const GameEventCallback& callback);
    static std::size_t HandlerCount();

    // Calls the handlers at once. One that throws is logged and ends this raising.
    static void RaiseEvent(GameEventTypes eventType, CustomParam& args);

    // The same, with a pooled list of these values.
    template <class... Values>
        requires(!(std::is_same_v<Values, CustomParam> || ...))
    static void RaiseEvent(GameEventTypes eventType, const Values&... values)
    {
        RaiseEvent(eventType, *CustomParam::Of(values...));
    }

    // From any thread. The event owns the reader; handlers borrow it as args.GetObject<NetReceiver>(0).
    static void RaiseEventSocket(GameEventTypes eventType, Pooled<NetReceiver> receiver);
    static void RaiseEventSocket(GameEventTypes eventType, CustomParam args = {});
    // Then waits until every queued event has been handled, the caller is stopped or the run ends.
    static void RaiseEventSocketSync(GameEventTypes eventType, Pooled<NetReceiver> receiver,
                                     std::stop_token stop);
    // True while such a caller cannot go on before the main thread has dispatched.
    static bool IsHoldingSender();

    // While firing is off, queued events wait.
    static bool EnableEventFiring() { return Self().m_enableEventFiring; }
    static void SetEnableEventFiring(bool enable) { Self().m_enableEventFiring = enable; }
    static std::thread::id MainThreadID() { return Self().m_mainThreadID; }

private:
    struct GameEvent {
        GameEventTypes eventType;
        CustomParam args;
        Pooled<NetReceiver> receiver;
    };

    using Handlers = CallbackList<GameEventTypes, CustomParam&>;

    void InitManager() override;
    void OnDestroyInstance() override;
    void OnQuit() override;
    void OnFrame() override;
    int UpdateOrder() const override { return Order; }

    static Handlers& HandlersOf(GameEventTypes eventType);
    void Enqueue(GameEvent event);
    // False when a handler switched firing off.
    bool DrainBackQueue();

    std::array<Handlers, std::size(GameEventNames)> m_eventMap;
    bool m_enableEventFiring = true;
    std::thread::id m_mainThreadID;

    std::vector<GameEvent> m_eventBackQueue;
    std::size_t m_nextBackEvent = 0;

    // Guards the members below and every change of the handler lists. The back queue is the main thread's
    // alone, and handlers run with the lock free.
    std::mutex m_eventLock;
    std::condition_variable_any m_drained;
    std::vector<GameEvent> m_eventQueue;
    std::size_t m_unhandled = 0;
    int m_waiting = 0;
    bool m_stopping = false;
};

} // namespace client
