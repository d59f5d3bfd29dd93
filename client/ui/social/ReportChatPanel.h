#pragma once

#include "client/net/wire/SocialCommands.h"
#include "client/ui/framework/Panel.h"
#include "client/ui/framework/TriggerListenerGroup.h"

#include <optional>
#include <string>
#include <string_view>

namespace client {

struct ReportChatPanelManifest : Manifest {
    HIDESEEK_WIDGET(Transform, appoint);
    HIDESEEK_WIDGET(TriggerListenerGroup, appointgroup);
    HIDESEEK_WIDGET(TriggerListener, appointlistener);
};

// Reports a player for one of four reasons. A reopened dialog keeps the reason chosen last.
class ReportChatPanel final : public Panel<ReportChatPanelManifest> {
public:
    static void Describe(TypeBuilder<ReportChatPanel>& type);

    // By the name of the reason's button; none for any other name.
    static std::optional<ReportType> ReasonOf(std::string_view name);

private:
    void Init() override;
    void OnStart() override;

    void ReportSelectClick(Object& pressed);
    void SureSelectClick();
    void CloseClick() { PanelManager::ClosePanel("ReportChatPanel"); }

    ReportType Cur_SelectPos = report_speech_violation;
    std::string Cur_SelectName;
};

} // namespace client
