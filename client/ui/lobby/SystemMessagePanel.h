#pragma once

#include "client/ui/framework/Panel.h"

#include <deque>
#include <map>
#include <string>

namespace client {

struct SystemMessagePanelManifest : Manifest {
    HIDESEEK_WIDGET(Transform, system1);
    HIDESEEK_WIDGET(Transform, system2);
    HIDESEEK_WIDGET(Transform, system3);
    HIDESEEK_WIDGET(Transform, system);
};

// Toasts: up to three lines at once, each for two seconds; a fourth takes the oldest one's place.
class SystemMessagePanel final : public Panel<SystemMessagePanelManifest> {
public:
    static constexpr double ShowTime = 2;

    void ShowSystemMessage(std::string_view message);

private:
    void OnStart() override;
    void OnUpdate() override;
    Handle<Transform> GetMessageText() const;
    void ShowSystem(const Handle<Transform>& slot, std::string_view message);

    std::map<Transform*, double> m_sysTimerDic;
};

} // namespace client
