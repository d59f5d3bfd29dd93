#include "client/ui/guide/GuideManager.h"

#include "client/ui/framework/PanelManager.h"

namespace client {

void GuideManager::StartGuide()
{
    GuideManager& self = Self();
    self.m_currentStep = -1;
    self.m_running = true;
    PanelManager::OpenPanel("NewGuidePanel", UILAYER::NORMAL);
}

} // namespace client
