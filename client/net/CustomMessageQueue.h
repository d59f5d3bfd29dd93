#pragma once

#include "client/net/NetworkManager.h"
#include "client/net/RingQueue.h"

#include <map>
#include <memory>
#include <vector>

namespace client {

// The server's custom messages, from their arrival to their callbacks.
class CustomMessageQueue {
public:
    CustomMessageQueue();

    void Register(SERVER_CUSTOM_MESSAGE_ENUM msgType, CustomMessageCallback callback);
    void Unregister(SERVER_CUSTOM_MESSAGE_ENUM msgType, const CustomMessageCallback& callback);
    std::size_t CallbackCount() const;

    // Throws for a message that is cut short, which is then not queued.
    void Add(NetReceiver& message);
    // Runs the messages that are queued now: at least one, and no more once the frame's budget is spent.
    void ExecuteServerCustom();

private:
    // The message's id, then its arguments.
    using CustomMessageTask = std::unique_ptr<CustomParam>;

    void Run(CustomParam& varList);
    void Recycle(CustomMessageTask task);

    std::map<SERVER_CUSTOM_MESSAGE_ENUM, std::vector<CustomMessageCallback>> m_eventMap;
    RingQueue<CustomMessageTask> m_serverCustomMsgTasks;
    std::vector<CustomMessageTask> m_pool;
    int m_poolFreeCount = 0;
};

} // namespace client
