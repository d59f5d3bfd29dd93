#include "client/assets/IconManager.h"

#include "client/config/ConfigManager.h"
#include "client/config/PresentationTables.h"
#include "client/core/GameEventManager.h"

#include <algorithm>

namespace client {

void IconManager::InitManager()
{
    GameEventManager::RegisterEvent(GameEventTypes::ExitScene, {this, &IconManager::Clear});
}

std::string IconManager::GetBundlePath(std::string_view assetName)
{
    const std::string bundle = ConfigManager::Get<IconCfgLoader>()->GetBundleName(std::string(assetName));
    return bundle.empty() ? "" : "ui/texture/" + bundle + ".bundle";
}

std::shared_ptr<IconObject> IconManager::FetchFromPool(std::string_view assetName)
{
    const auto found = std::ranges::find(m_pool, assetName, &IconObject::AssetName);
    if (found == m_pool.end())
        return nullptr;
    std::shared_ptr<IconObject> icon = *found;
    m_pool.erase(found);
    return icon;
}

void IconManager::OnFrame()
{
    m_activeSprites.remove_if([this](const std::shared_ptr<IconObject>& icon) {
        if (icon->Expired())
            ProcessExpiredSprite(icon);
        return icon->Expired();
    });
}

void IconManager::ProcessExpiredSprite(std::shared_ptr<IconObject> icon)
{
    if (m_pool.size() >= SPRITE_POOL_SIZE)
        m_pool.pop_front();
    m_pool.push_back(std::move(icon));
}

void IconManager::Clear()
{
    for (const std::shared_ptr<IconObject>& icon : m_activeSprites)
        icon->Destroy();
    m_activeSprites.clear();
    m_pool.clear();
}

} // namespace client
