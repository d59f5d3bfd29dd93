#pragma once

#include "client/assets/IconObject.h"
#include "client/core/ManagerTemplate.h"

#include <list>
#include <memory>
#include <string>
#include <string_view>

namespace client {

// Hands out icon objects by picture name, recycles the released ones, and ends them all with the scene.
class IconManager final : public ManagerTemplate<IconManager> {
public:
    static constexpr std::size_t SPRITE_POOL_SIZE = 30;

    // The caller then calls the object's LoadAsset, and its Destroy when done with the picture.
    template <std::derived_from<IconObject> T>
    static std::shared_ptr<T> GetSprite(std::string_view assetName)
    {
        std::shared_ptr<T> icon = std::dynamic_pointer_cast<T>(Self().FetchFromPool(assetName));
        if (!icon)
            icon = std::make_shared<T>(std::string(assetName));
        Self().m_activeSprites.push_back(icon);
        return icon;
    }

    // Empty when the icon table has no row for the name.
    static std::string GetBundlePath(std::string_view assetName);

    static std::size_t ActiveCount() { return Self().m_activeSprites.size(); }
    static std::size_t PoolCount() { return Self().m_pool.size(); }

private:
    void InitManager() override;
    void OnFrame() override;
    void OnDestroyInstance() override { Clear(); }

    std::shared_ptr<IconObject> FetchFromPool(std::string_view assetName);
    void ProcessExpiredSprite(std::shared_ptr<IconObject> icon);
    void Clear();

    // Oldest first.
    std::list<std::shared_ptr<IconObject>> m_pool;
    std::list<std::shared_ptr<IconObject>> m_activeSprites;
};

} // namespace client
