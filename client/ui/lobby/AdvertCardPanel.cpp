/*
 * Fills the card from its argument and passes the player's answer to the local advert service.
 * WatchClick reports before it closes the card, since closing runs Dismiss.
 */
#include "client/ui/lobby/AdvertCardPanel.h"

#include "client/platform/ADVManager.h"
#include "client/platform/LocalAdvertService.h"

namespace client {
namespace {

LocalAdvertService* Cards()
{
    // Null when there is no manager yet or another kind of service is in use, so callers test the
    // result.
    return ADVManager::HasInstance() ? dynamic_cast<LocalAdvertService*>(&ADVManager::Service()) : nullptr;
}

} // namespace

void AdvertCardPanel::Describe(TypeBuilder<AdvertCardPanel>& type)
{
    HIDESEEK_HANDLERS(type, WatchClick, SkipClick);
}

void AdvertCardPanel::OnStart()
{
    // A card opened without an argument counts as one that does not pay.
    const bool pays = Data() && Data()->GetBool(0);
    SetLangUageText(m_manifest.message, pays ? "advert_pays" : "advert_plain");
    SetActive(m_manifest.gift, pays);
    SetActive(m_manifest.plain, !pays);
}

// Watched first: closing dismisses what is still on show.
void AdvertCardPanel::WatchClick()
{
    if (LocalAdvertService* cards = Cards())
        cards->Watch();
    CloseSelf();
}

void AdvertCardPanel::SkipClick()
{
    CloseSelf();
}

void AdvertCardPanel::Dismiss()
{
    if (LocalAdvertService* cards = Cards())
        cards->Dismiss();
}

} // namespace client
