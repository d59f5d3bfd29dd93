#include "client/ui/lobby/GameWaitPanel.h"

#include "engine/base/Time.h"

#include <fmt/format.h>

namespace client {

std::string GameWaitPanel::WaitText(double seconds)
{
    const int whole = seconds > 0 ? static_cast<int>(seconds) : 0;
    return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

void GameWaitPanel::OnStart()
{
    m_seconds = 0;
    m_shown = 0;
    SetText(m_manifest.waittime, WaitText(0));
}

// The label changes once a second, so the text is not laid out again in every frame.
void GameWaitPanel::OnUpdate()
{
    m_seconds += Time::Delta();
    if (static_cast<int>(m_seconds) == m_shown)
        return;
    m_shown = static_cast<int>(m_seconds);
    SetText(m_manifest.waittime, WaitText(m_seconds));
}

} // namespace client
