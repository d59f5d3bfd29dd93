#include "client/assets/IconObject.h"

#include "client/assets/AssetLoadManager.h"
#include "client/assets/IconManager.h"
#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"

#include <utility>

namespace client {

void IconObject::LoadAsset()
{
    Destroy();
    const std::string assetBundlePath = IconManager::GetBundlePath(m_assetName);
    if (assetBundlePath.empty())
        return;
    m_state = IconStates::Initial;
    m_asyncLoadOp = AssetLoadManager::LoadAssetAsync(assetBundlePath, m_assetName, m_type);
}

void IconObject::Destroy()
{
    m_state = IconStates::Expired;
    if (const auto operation = std::exchange(m_asyncLoadOp, nullptr))
        operation->Unload();
}

SpriteObject::SpriteObject(std::string assetName) : IconObject(std::move(assetName), typeid(Sprite)) {}

std::shared_ptr<Sprite> SpriteObject::GetSprite() const
{
    return Loaded<Sprite>();
}

TextureObject::TextureObject(std::string assetName) : IconObject(std::move(assetName), typeid(Texture)) {}

std::shared_ptr<Texture> TextureObject::GetTexture() const
{
    return Loaded<Texture>();
}

} // namespace client
