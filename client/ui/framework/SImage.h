#pragma once

#include "client/ui/framework/NamedPicture.h"

namespace client {

// Shows the sprite of a name in the Image beside it.
class SImage final : public NamedPicture {
public:
    static void Describe(TypeBuilder<SImage>& type);

    const std::string& SpriteName() const { return AssetName(); }
    // Does nothing for the current name.
    void SetSpriteName(std::string_view assetName);

private:
    std::shared_ptr<IconObject> GetIcon(std::string_view assetName) override;
    void RememberBase() override;
    void Show(const IconObject* loaded) override;
    void MaskScale();

    std::shared_ptr<Sprite> m_baseSprite;
    // Scales a loaded picture up until it covers the screen.
    bool m_maskScale = false;
};

// The man's sign for a role key whose Sex is 0, and the woman's for any other, an unknown one included.
void SetSexSpriteName(SImage& img, int rolekey);

} // namespace client
