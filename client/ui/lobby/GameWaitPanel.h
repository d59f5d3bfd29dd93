#pragma once

#include "client/ui/framework/Panel.h"

namespace client {

struct GameWaitPanelManifest : Manifest {
    HIDESEEK_WIDGET(Text, waittime);
};

// While the server gathers the players of a match that a team or a room has started: a spinner and the
// seconds waited. The scene change that follows takes it away.
class GameWaitPanel final : public Panel<GameWaitPanelManifest> {
public:
    static void Describe(TypeBuilder<GameWaitPanel>& /*type*/) {}

    // "0:07".
    static std::string WaitText(double seconds);

private:
    void OnStart() override;
    void OnUpdate() override;

    double m_seconds = 0;
    int m_shown = -1;
};

} // namespace client
