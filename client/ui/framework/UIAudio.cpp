/*
 * Plays interface sounds by id, at the panel manager's transform for the component and at the UI
 * camera for the free function.
 */
#include "client/ui/framework/UIAudio.h"

#include "client/fx/AudioManager.h"
#include "client/ui/framework/PanelManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/TypeRegistry.h"

namespace client {

void UIAudio::Describe(TypeBuilder<UIAudio>& type)
{
    type.Field("audioId", &UIAudio::m_audioId).Field("Immediately", &UIAudio::m_immediately);
}

void UIAudio::PlayAudio(int id)
{
    m_audioId = id;
    // Without a panel manager the id is still stored, but nothing plays.
    if (const PanelManager* panels = PanelManager::Instance())
        AudioManager::PlayAudio(id, panels->GetTransform());
}

void UIAudio::OnEnabled()
{
    if (m_immediately && m_audioId > 0)
        PlayAudio(m_audioId);
}

void PlayUISound(int id)
{
    AudioManager::PlayAudio(id, PanelManager::UiCamera()->GetTransform());
}

} // namespace client
