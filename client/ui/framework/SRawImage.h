#pragma once

#include "client/ui/framework/NamedPicture.h"

namespace client {

// Shows the texture of a name in the RawImage beside it.
class SRawImage final : public NamedPicture {
public:
    const std::string& TextureName() const { return AssetName(); }
    // Loads anew, also for the current name.
    void SetSpriteName(std::string_view assetName) { Initial(assetName); }

private:
    std::shared_ptr<IconObject> GetIcon(std::string_view assetName) override;
    void RememberBase() override;
    void Show(const IconObject* loaded) override;

    std::shared_ptr<Texture> m_baseTexture;
};

} // namespace client
