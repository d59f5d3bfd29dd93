#include "client/fx/UIEffectManager.h"

#include "client/config/ConfigManager.h"
#include "client/core/GameEventManager.h"
#include "client/fx/EffectManager.h"
#include "client/fx/InstantiateLoaded.h"
#include "engine/base/Log.h"

namespace client {

UIEffectObject::UIEffectObject(const EffectCfg& config, Object& manager)
    : m_effectCfg(config), m_asyncLoadOp(EffectManager::LoadTemplate(config)), m_manager(&manager)
{}

void UIEffectObject::Update()
{
    if (IsDone() || !m_asyncLoadOp || !m_asyncLoadOp->IsDone())
        return;
    m_modelGo = InstantiateLoaded(*m_asyncLoadOp, m_manager.Get());
    if (m_modelGo)
        m_modelGo->SetActive(false);
    else
        Destroy();
}

void UIEffectObject::Destroy()
{
    if (m_modelGo)
        std::exchange(m_modelGo, nullptr)->Destroy();
    if (m_asyncLoadOp)
        std::exchange(m_asyncLoadOp, nullptr)->Unload();
}

void UIEffectManager::InitManager()
{
    m_effectCfgLoader = ConfigManager::Get<EffectCfgLoader>();
    GameEventManager::RegisterEvent(GameEventTypes::ExitScene, {this, &UIEffectManager::Clear});
}

Handle<UIEffectObject> UIEffectManager::GetUIEffectObject(int id)
{
    UIEffectManager& self = Self();
    const EffectCfg* config = self.m_effectCfgLoader->GetConfig(id);
    if (!config) {
        Log::Error("Failed to find config of effect {0}", id);
        return nullptr;
    }
    return &self.m_loadedUiEffects.try_emplace(id, *config, self.Owner()).first->second;
}

void UIEffectManager::OnFrame()
{
    for (auto& [id, effect] : m_loadedUiEffects)
        effect.Update();
}

} // namespace client
