#include "client/ui/economy/ShopPanel.h"

#include "client/fx/preview/RenderTextureManager.h"
#include "client/net/KzNetObjectManager.h"

namespace client {

void ShopPanel::Init()
{
    m_player = KzNetObjectManager::MainPlayer();
    SetButton(m_manifest.returnButton, EventTriggerType::PointerClick, {this, &ShopPanel::ReturnClick});
}

void ShopPanel::ReturnClick(EventTriggerType /*kind*/, Object& /*pressed*/)
{
    PanelManager::ClosePanel("ShopPanel", true);
}

// The avatar is shown once, on the first opening, as the panel's first frame did.
void ShopPanel::OnStart()
{
    if (m_shown || !m_player || !m_manifest.renderrotation)
        return;
    m_shown = true;
    m_manifest.renderrotation->SetRenderObject(RenderTextureManager::RenderPlayerEntity(*m_player));
}

} // namespace client
