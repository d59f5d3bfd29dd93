#pragma once

#include "client/core/Client.h"
#include "engine/scene/Component.h"

namespace client {

// Lets an interface object make a sound, by itself each time it is shown if `Immediately` is set.
class UIAudio final : public Component {
public:
    static void Describe(TypeBuilder<UIAudio>& type);

    void PlayAudio(int id);

private:
    void OnEnabled() override;

    int m_audioId = 0;
    bool m_immediately = false;
};

// Plays a sound at the UI camera, where the screens make theirs.
void PlayUISound(int id);

} // namespace client
