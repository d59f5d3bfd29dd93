#include "client/ui/lobby/GameWaitPanel.h"

#include "client/core/ClockText.h"
#include "engine/base/Time.h"

#include <fmt/format.h>

namespace client {

std::string GameWaitPanel::WaitText(double seconds)
{
    return ClockText(static_cast<std::int64_t>(seconds));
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
