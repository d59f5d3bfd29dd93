#pragma once

#include "client/assets/AssetLoadOperation.h"

#include <memory>
#include <string>
#include <typeindex>

namespace engine {
class Sprite;
class Texture;
} // namespace engine

namespace client {

enum class IconStates { Initial, Expired };

// One use of a picture. It holds a reference on the picture's bundle from LoadAsset until Destroy.
class IconObject {
public:
    IconObject(const IconObject&) = delete;
    virtual ~IconObject() = default;

    // Expires at once for a name that the icon table lacks.
    void LoadAsset();
    void Destroy();

    // Also true when the bundle or the picture proved to be missing.
    bool IsLoaded() const { return m_asyncLoadOp && m_asyncLoadOp->IsDone(); }
    bool Expired() const { return m_state == IconStates::Expired; }
    const std::string& AssetName() const { return m_assetName; }

protected:
    IconObject(std::string assetName, std::type_index type) : m_assetName(std::move(assetName)), m_type(type)
    {}

    template <class T>
    std::shared_ptr<T> Loaded() const
    {
        return IsLoaded() ? m_asyncLoadOp->GetAsset<T>() : nullptr;
    }

private:
    std::string m_assetName;
    std::type_index m_type;
    std::shared_ptr<AssetBundleLoadAssetOperation> m_asyncLoadOp;
    IconStates m_state = IconStates::Initial;
};

class SpriteObject final : public IconObject {
public:
    explicit SpriteObject(std::string assetName);

    std::shared_ptr<Sprite> GetSprite() const;
};

class TextureObject final : public IconObject {
public:
    explicit TextureObject(std::string assetName);

    std::shared_ptr<Texture> GetTexture() const;
};

} // namespace client
