#pragma once

#include "client/core/Client.h"
#include "engine/base/Handle.h"

#include <memory>
#include <vector>

namespace client {

// One way of dealing with a lost connection. It runs from its Entry until DisconnectedManager leaves it.
class IDisconnected : public Tracked {
public:
    int Priority() const { return m_priority; }

    virtual void Init() { SetPriority(0); }
    // Whether the client's situation is the one that this strategy is for.
    virtual bool Check() const { return false; }
    virtual void Entry() {}
    virtual void Leave() {}
    virtual void Update() {}

protected:
    void SetPriority(int priority) { m_priority = priority; }

private:
    int m_priority = 0;
};

// Every strategy, in the order of their making. The application supplies them, since they change its state.
std::vector<std::unique_ptr<IDisconnected>> MakeDisconnectedStrategies();

} // namespace client
