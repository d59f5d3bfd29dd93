/*
 * Pairs each registration with the callback that reverses it. A Listen call registers first, then
 * hands a matching undo to OnStopListening, and StopListening runs the collected undos in the
 * order they were added. Nothing else runs them.
 */
#include "client/net/Subscriber.h"

#include <string>
#include <utility>

namespace client {

void Subscriber::Listen(GameEventTypes event, const GameEventCallback& callback)
{
    GameEventManager::RegisterEvent(event, callback);
    OnStopListening([event, callback] { GameEventManager::UnregisterEvent(event, callback); });
}

void Subscriber::Listen(SERVER_CUSTOM_MESSAGE_ENUM message, const CustomMessageCallback& callback)
{
    NetworkManager::RegisterServerCustom(message, callback);
    OnStopListening([message, callback] { NetworkManager::UnregisterServerCustom(message, callback); });
}

void Subscriber::ListenToProperties(const std::shared_ptr<KzNetObject>& object,
                                    const WqObjectPropChangeCallback& callback)
{
    if (!object)
        return;
    object->RegisterPropertyChange(callback);
    // The captured pointer keeps the object alive until the undo has run.
    OnStopListening([object, callback] { object->UnregisterPropertyChange(callback); });
}

void Subscriber::ListenToRecord(const std::shared_ptr<KzNetObject>& object, std::string_view record,
                                const NetObjectRecordChangeCallback& callback)
{
    if (!object)
        return;
    object->RegisterRecordChange(record, callback);
    // The name is copied because the view may not outlive this call.
    OnStopListening(
        [object, name = std::string(record), callback] { object->UnregisterRecordChange(name, callback); });
}

void Subscriber::ListenToView(const std::shared_ptr<KzNetView>& view, const NetViewChangeCallback& callback)
{
    if (!view)
        return;
    view->RegisterViewChange(callback);
    OnStopListening([view, callback] { view->UnregisterViewChange(callback); });
}

void Subscriber::StopListening()
{
    // The list is emptied before the first undo runs, so an undo that adds or stops subscriptions
    // can't disturb the loop, and a second call does nothing.
    for (const Delegate<void()>& undo : std::exchange(m_undo, {}))
        undo();
}

} // namespace client
