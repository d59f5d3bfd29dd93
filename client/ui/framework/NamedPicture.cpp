/*
 * Swaps a widget's picture by name: Initial starts the load and OnFrame shows the icon once it has
 * loaded, so the old picture stays up meanwhile.
 */
#include "client/ui/framework/NamedPicture.h"

#include <utility>

namespace client {

// A name may be set before the object has ever been active.
void NamedPicture::Prepare()
{
    if (std::exchange(m_prepared, true))
        return;
    RememberBase();
    Show(nullptr);
}

void NamedPicture::Initial(std::string_view assetName)
{
    Prepare();
    // The former icon is given up first, so a slow load cannot show up under the new name.
    Release();
    m_assetName = assetName;
    m_isVoluation = false;
    if (m_assetName.empty())
        return Show(nullptr);
    m_icon = GetIcon(m_assetName);
    m_icon->LoadAsset();
}

void NamedPicture::OnFrame()
{
    if (!m_isVoluation && m_icon && m_icon->IsLoaded()) {
        m_isVoluation = true;
        Show(m_icon.get());
    }
}

void NamedPicture::Release()
{
    if (const auto icon = std::exchange(m_icon, nullptr))
        icon->Destroy();
}

} // namespace client
