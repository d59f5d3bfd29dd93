/*
 * Lets the player pick a reason and sends it with the reported name to the server. A press on a
 * reason's button stores its ReportType in Cur_SelectPos, and the confirming press sends that and
 * closes the dialog.
 */
#include "client/ui/social/ReportChatPanel.h"

namespace client {

void ReportChatPanel::Describe(TypeBuilder<ReportChatPanel>& type)
{
    HIDESEEK_HANDLERS(type, ReportSelectClick, SureSelectClick, CloseClick);
}

// Compares the whole name, case included; the strings are object names from the layout, so
// renaming a button there breaks its mapping.
std::optional<ReportType> ReportChatPanel::ReasonOf(std::string_view name)
{
    if (name == "caption")
        return report_speech_violation;
    if (name == "member")
        return report_nickname_nickname;
    if (name == "vice-caption")
        return report_use_plugin;
    if (name == "elite")
        return report_use_bug;
    return std::nullopt;
}

void ReportChatPanel::Init()
{
    if (m_manifest.appointgroup && m_manifest.appointlistener) {
        m_manifest.appointgroup->SelectTrigger(*m_manifest.appointlistener);
        m_manifest.appointlistener->DoSelect();
    }
}

void ReportChatPanel::OnStart()
{
    if (const CustomParam* data = Data(); data && data->Count() > 1)
        Cur_SelectName = data->GetString(1);
}

void ReportChatPanel::ReportSelectClick(Object& pressed)
{
    // An object with an unknown name leaves the earlier choice in place.
    if (const std::optional<ReportType> reason = ReasonOf(pressed.Name()))
        Cur_SelectPos = *reason;
}

void ReportChatPanel::SureSelectClick()
{
    NetworkManager::SendCustom(CLIENT_CUSTOMMSG_REPORT_CHAT, Cur_SelectName, static_cast<int>(Cur_SelectPos));
    PanelManager::ClosePanel("ReportChatPanel");
}

} // namespace client
