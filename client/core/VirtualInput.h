#pragma once

#include "client/core/Client.h"
#include "engine/base/Time.h"

#include <cstdint>

namespace client {

struct VirtualAxis {
    float value = 0;
};

// Its edges last for the rest of the frame in which they happen.
class VirtualButton {
public:
    void Press() { Set(true, m_pressedFrame); }
    void Release() { Set(false, m_releasedFrame); }

    bool IsHeld() const { return m_held; }
    bool WentDown() const { return m_pressedFrame == Time::Frame(); }
    bool WentUp() const { return m_releasedFrame == Time::Frame(); }

private:
    void Set(bool held, std::int64_t& edgeFrame)
    {
        if (held != m_held)
            edgeFrame = Time::Frame();
        m_held = held;
    }

    bool m_held = false;
    std::int64_t m_pressedFrame = -1;
    std::int64_t m_releasedFrame = -1;
};

} // namespace client
