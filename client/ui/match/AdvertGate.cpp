/*
 * Decides whether an interstitial is due from the player's properties and row 0 of the advert
 * table, then shows the kind that the placement asks for.
 */
#include "client/ui/match/AdvertGate.h"

#include "client/config/ConfigManager.h"
#include "client/config/PlatformTables.h"
#include "client/net/KzNetObject.h"
#include "client/net/ServerTimeManager.h"
#include "client/platform/ADVManager.h"

namespace client {

void ShowInterstitialIfDue(KzNetObject* player, Interstitial placement)
{
    const Handle<AdvertVideoLoader> adverts = ConfigManager::Get<AdvertVideoLoader>();
    const AdvertVideo* row = adverts ? adverts->GetValue(0) : nullptr;
    if (!player || !row || player->GetPropInt("HasBuyADS") > 0)
        return;
    // Both times are cut from milliseconds to seconds to match the interval: with a last time of
    // 1000000 and an interval of 300, nothing shows before second 1300.
    if (ServerTimeManager::GetServerTime() / 1000 <
        player->GetPropLong("BuyADSLastTime") / 1000 + row->RemoveAd_interval_time)
        return;
    if (placement == Interstitial::Inter)
        ADVManager::ShowInterVideo();
    else
        ADVManager::ShowIAdVideo();
}

} // namespace client
