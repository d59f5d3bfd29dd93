#pragma once

#include "client/core/Client.h"
#include "engine/host/Input.h"
#include "engine/scene/Component.h"

#include <optional>
#include <string>

namespace client {

class TriggerListener;

// On a key cap inside a button: the key presses the button, whenever the pointer could. On a phone the cap
// hides itself.
class KeyShortcut final : public Component {
public:
    static void Describe(TypeBuilder<KeyShortcut>& type);

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisabled() override { Release(); }

    bool IsReachable() const;
    void Release();

    // A capital letter, a digit from 1, "Tab" or "Esc".
    std::string m_name;
    std::optional<Key> m_key;
    Handle<TriggerListener> m_button;
    bool m_isDown = false;
};

} // namespace client
