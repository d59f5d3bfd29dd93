#pragma once

#include "client/core/Client.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace client {

// A few toast slots under one parent. A text takes the last free slot, or else the first, which is the
// oldest, and is moved to the end; each slot hides itself once it has shown for its time.
class ToastSlots {
public:
    // `text` names the child of a slot that shows the text.
    void Init(Handle<Transform> parent, std::span<const Handle<Transform>> slots, std::string text,
              double seconds);
    void Show(std::string_view message);
    void Update(double delta);
    // Hides the toasts that have shown for that long already, and keeps the newer ones.
    void HideOlderThan(double seconds);

private:
    Handle<Object> GetMessageText() const;

    Handle<Transform> m_parent;
    std::vector<std::pair<Handle<Object>, double>> m_shown;
    std::string m_text;
    double m_seconds = 0;
};

} // namespace client
