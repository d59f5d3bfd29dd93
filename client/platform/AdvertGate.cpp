/*
 * Decides from the player's properties and the advert table whether an interstitial may appear,
 * then asks ADVManager for it.
 */
#include "client/platform/AdvertGate.h"

#include "client/config/ConfigManager.h"
#include "client/config/PlatformTables.h"
#include "client/net/KzNetObject.h"
#include "client/net/ServerTimeManager.h"
#include "client/platform/ADVManager.h"

namespace client {

bool InterstitialDue(KzNetObject& player)
{
    const Handle<AdvertVideoLoader> adverts = ConfigManager::Get<AdvertVideoLoader>();
    // Without the table or its row 0 there is no interval, so no advert is due.
    const AdvertVideo* row = adverts ? adverts->GetValue(0) : nullptr;
    if (!row || player.GetPropInt("HasBuyADS") > 0)
        return false;
    // Milliseconds become seconds to match the interval: with 10,000,000 stored and an interval of
    // 60, adverts are due from 10,060,000 on.
    return ServerTimeManager::GetServerTime() / 1000 >=
           player.GetPropLong("BuyADSLastTime") / 1000 + row->RemoveAd_interval_time;
}

void ShowInterstitialIfDue(KzNetObject* player, Interstitial placement)
{
    if (!player || !InterstitialDue(*player))
        return;
    if (placement == Interstitial::Inter)
        ADVManager::ShowInterVideo();
    else
        ADVManager::ShowIAdVideo();
}

} // namespace client
