/*
 * Puts a named texture into the RawImage on the same object, or the remembered one when Show is
 * given null.
 */
#include "client/ui/framework/SRawImage.h"

#include "client/assets/IconManager.h"
#include "engine/ui/RawImage.h"

namespace client {

std::shared_ptr<IconObject> SRawImage::GetIcon(std::string_view assetName)
{
    return IconManager::GetSprite<TextureObject>(assetName);
}

void SRawImage::RememberBase()
{
    if (const Handle<RawImage> image = GetComponent<RawImage>())
        m_baseTexture = image->GetTexture();
}

void SRawImage::Show(const IconObject* loaded)
{
    if (const Handle<RawImage> image = GetComponent<RawImage>()) {
        // The cast relies on GetIcon, which asks the IconManager for a TextureObject.
        image->SetTexture(loaded ? static_cast<const TextureObject*>(loaded)->GetTexture() : m_baseTexture);
        image->SetEnabled(image->GetTexture() != nullptr);
    }
}

} // namespace client
