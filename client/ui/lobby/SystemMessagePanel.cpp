#include "client/ui/lobby/SystemMessagePanel.h"

#include "client/core/GameItemUtil.h"
#include "engine/base/Time.h"

namespace client {

void SystemMessagePanel::OnStart()
{
    m_sysTimerDic.clear();
    for (const Handle<Transform>& slot : {m_manifest.system1, m_manifest.system2, m_manifest.system3})
        if (slot)
            m_sysTimerDic[slot.Get()] = 0;
}

void SystemMessagePanel::ShowSystemMessage(std::string_view message)
{
    const Handle<Transform> slot = GetMessageText();
    if (!slot)
        return;
    m_sysTimerDic[slot.Get()] = 0;
    ShowSystem(slot, message);
}

// The last free slot, or else the oldest, which is the first.
Handle<Transform> SystemMessagePanel::GetMessageText() const
{
    if (!m_manifest.system)
        return {};
    const Object& parent = m_manifest.system->Owner();
    for (int i = parent.ChildCount() - 1; i >= 0; --i)
        if (!parent.Child(i).IsActiveInHierarchy())
            return parent.Child(i).GetComponent<Transform>();
    return parent.ChildCount() > 0 ? parent.Child(0).GetComponent<Transform>() : Handle<Transform>();
}

void SystemMessagePanel::ShowSystem(const Handle<Transform>& slot, std::string_view message)
{
    slot->Owner().SetActive(true);
    SetText({slot, "Text"}, message);
    slot->Owner().SetAsLastSibling();
}

void SystemMessagePanel::OnUpdate()
{
    for (auto& [slot, seconds] : m_sysTimerDic) {
        if (!slot->Owner().IsActiveSelf())
            continue;
        seconds += Time::Delta();
        if (seconds >= ShowTime) {
            slot->Owner().SetActive(false);
            seconds = 0;
        }
    }
}

} // namespace client

namespace client::GameItemUtil {

// Defined with the panel that shows it.
void ShowSystemMessage(std::string_view message)
{
    if (const Handle<SystemMessagePanel> panel =
            PanelManager::OpenPanel<SystemMessagePanel>("SystemMessagePanel", UILAYER::HIGH))
        panel->ShowSystemMessage(message);
}

void ShowSystemMessageByLanguage(std::string_view key, const Arguments& args)
{
    ShowSystemMessage(Localize(key, args));
}

} // namespace client::GameItemUtil
