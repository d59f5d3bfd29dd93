/*
 * Puts a named sprite into the Image on the same object, in the steps that NamedPicture drives.
 * Show sets the loaded sprite or the remembered one, and a loaded one may then be enlarged by
 * MaskScale.
 */
#include "client/ui/framework/SImage.h"

#include "client/assets/IconManager.h"
#include "client/config/ConfigManager.h"
#include "client/config/RoleTables.h"
#include "engine/host/Window.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"

namespace client {

void SImage::Describe(TypeBuilder<SImage>& type)
{
    type.Field("maskScale", &SImage::m_maskScale);
}

void SImage::SetSpriteName(std::string_view assetName)
{
    if (assetName != SpriteName())
        Initial(assetName);
}

std::shared_ptr<IconObject> SImage::GetIcon(std::string_view assetName)
{
    return IconManager::GetSprite<SpriteObject>(assetName);
}

void SImage::RememberBase()
{
    if (const Handle<Image> image = GetComponent<Image>())
        m_baseSprite = image->GetSprite();
}

void SImage::Show(const IconObject* loaded)
{
    const Handle<Image> image = GetComponent<Image>();
    if (!image)
        return;
    image->SetSprite(loaded ? static_cast<const SpriteObject*>(loaded)->GetSprite() : m_baseSprite);
    image->SetEnabled(image->GetSprite() != nullptr);
    if (loaded && m_maskScale && image->GetSprite())
        MaskScale();
}

void SImage::MaskScale()
{
    Image& image = *GetComponent<Image>();
    image.SetKeepAspect(true);
    image.GetRect().Stretch();

    const Vec2 screen(Window::Size());
    const Vec2 picture = image.NaturalSize();
    // For a picture fitted inside a 2:1 screen, a 1:1 picture gives 2 and a 4:1 picture 0.5. The
    // larger of the ratio and its inverse is 2 both times, just enough to cover the screen.
    const float ratio = (screen.x / screen.y) / (picture.x / picture.y);
    GetTransform().SetLocalScale(GetTransform().LocalScale() * std::max(ratio, 1 / ratio));
}

void SetSexSpriteName(SImage& img, int rolekey)
{
    const auto roles = ConfigManager::Get<RoleKeyCfgLoader>();
    // Without the table the sex is -1, which gives the woman's sign.
    img.SetSpriteName(RoleKeyCfgLoader::SexSpriteName(roles ? roles->GetSexByRoleKey(rolekey) : -1));
}

} // namespace client
