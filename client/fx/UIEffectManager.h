#pragma once

#include "client/assets/AssetLoadOperation.h"
#include "client/config/PresentationTables.h"
#include "client/core/ManagerTemplate.h"

#include <map>

namespace client {

// The inactive original of an effect, from which every widget that shows it makes its own copy.
class UIEffectObject final : public Tracked {
public:
    UIEffectObject(const EffectCfg& config, Object& manager);
    ~UIEffectObject() override { Destroy(); }

    bool IsDone() const { return static_cast<bool>(m_modelGo); }
    Handle<Object> EffectInstance() const { return m_modelGo; }
    const EffectCfg& Config() const { return m_effectCfg; }

    void Update();
    void Destroy();

private:
    const EffectCfg& m_effectCfg;
    std::shared_ptr<AssetBundleLoadAssetOperation> m_asyncLoadOp;
    Handle<Object> m_modelGo;
    Handle<Object> m_manager;
};

// Loads the effects that panels show, once for each id and scene. UIEffectBehaviour shows them.
class UIEffectManager final : public ManagerTemplate<UIEffectManager> {
public:
    // Unbound for an unknown id.
    static Handle<UIEffectObject> GetUIEffectObject(int id);

private:
    void InitManager() override;
    void OnDestroyInstance() override { Clear(); }
    void OnFrame() override;
    void Clear() { m_loadedUiEffects.clear(); }

    std::map<int, UIEffectObject> m_loadedUiEffects;
    Handle<EffectCfgLoader> m_effectCfgLoader;
};

} // namespace client
