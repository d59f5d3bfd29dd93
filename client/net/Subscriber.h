#pragma once

#include "client/core/GameEventManager.h"
#include "client/net/KzNetView.h"
#include "client/net/NetworkManager.h"

#include <memory>
#include <string_view>
#include <vector>

namespace client {

// Subscribes, and remembers how to undo it. A null object or view is skipped.
class Subscriber {
protected:
    void Listen(GameEventTypes event, const GameEventCallback& callback);
    void Listen(SERVER_CUSTOM_MESSAGE_ENUM message, const CustomMessageCallback& callback);
    void ListenToProperties(const std::shared_ptr<KzNetObject>& object,
                            const WqObjectPropChangeCallback& callback);
    void ListenToRecord(const std::shared_ptr<KzNetObject>& object, std::string_view record,
                        const NetObjectRecordChangeCallback& callback);
    void ListenToView(const std::shared_ptr<KzNetView>& view, const NetViewChangeCallback& callback);

    // For the event of a widget that lasts as long as the subscriber.
    template <class Event>
    void Listen(Event& event, const typename Event::Callback& callback)
    {
        event.Add(callback);
        OnStopListening([&event, callback] { event.Remove(callback); });
    }

    void OnStopListening(Delegate<void()> undo) { m_undo.push_back(std::move(undo)); }
    void StopListening();

private:
    std::vector<Delegate<void()>> m_undo;
};

} // namespace client
