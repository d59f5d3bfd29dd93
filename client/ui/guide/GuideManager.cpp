/*
 * Drives the tutorial steps in table order, one at a time. StartGuide opens the panel and sets the
 * run going, OnFrame enters and updates the current step and moves on when it is complete, and
 * StopGuide ends the run after the last step or on request. While the panel is closed the run
 * pauses and keeps its place.
 */
#include "client/ui/guide/GuideManager.h"

#include "client/config/ConfigManager.h"
#include "client/net/NetworkManager.h"
#include "client/ui/framework/PanelManager.h"
#include "engine/base/Time.h"

namespace client {

void GuideManager::InitAllGuide()
{
    m_guideNodes.clear();
    if (const Handle<NewGuideCfgLoader> steps = ConfigManager::Get<NewGuideCfgLoader>())
        for (const NewGuideCfg* row : steps->GetAllGuide())
            m_guideNodes.emplace_back(*row);
}

void GuideManager::StartGuide()
{
    GuideManager& self = Self();
    self.m_current.reset();
    self.m_running = true;
    // The run starts again from the first step. Steps completed earlier still count as complete,
    // so each takes just one frame until the unfinished one is reached.
    for (GuideNode& node : self.m_guideNodes)
        node.Resume();
    PanelManager::OpenPanel(PanelName, UILAYER::NORMAL);
}

void GuideManager::StopGuide()
{
    GuideManager& self = Self();
    self.m_running = false;
    self.m_current.reset();
    NetworkManager::SendCustom(CLIENT_CUSTOMMSG_GUIDE_COMPLETE);
    PanelManager::ClosePanel(PanelName, true);
}

std::optional<int> GuideManager::CurrentStep()
{
    if (!HasInstance() || !Self().m_current)
        return std::nullopt;
    return Self().m_guideNodes[*Self().m_current].ID();
}

void GuideManager::OnFrame()
{
    // The steps act on the panel and the player, which are gone once the scene is left.
    if (!m_running || !PanelManager::IsOpen(PanelName))
        return;
    if (m_current) {
        GuideNode& node = m_guideNodes[*m_current];
        // Enter goes before Update so that the entry method has run by the time the first
        // condition is tested.
        node.Enter();
        node.Update(Time::Delta());
        if (node.IsComplete()) {
            // The index must not stay at the size: with 3 steps, leaving index 2 gives 3, and the
            // run stops instead of reading past the end.
            if (++*m_current == m_guideNodes.size()) {
                m_current.reset();
                StopGuide();
            }
        }
    }
    // Picked at the end of the frame, so the step itself first runs in the next one.
    if (!m_current && !m_guideNodes.empty())
        m_current = 0;
}

} // namespace client
