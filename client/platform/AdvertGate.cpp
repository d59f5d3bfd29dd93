#include "client/platform/AdvertGate.h"

#include "client/config/ConfigManager.h"
#include "client/config/PlatformTables.h"
#include "client/net/KzNetObject.h"
#include "client/net/ServerTimeManager.h"
#include "client/platform/ADVManager.h"

namespace client {

bool AdvertsSpared(KzNetObject& player)
{
    const Handle<AdvertVideoLoader> adverts = ConfigManager::Get<AdvertVideoLoader>();
    const AdvertVideo* row = adverts ? adverts->GetValue(0) : nullptr;
    if (!row || player.GetPropInt("HasBuyADS") > 0)
        return true;
    return ServerTimeManager::GetServerTime() / 1000 <
           player.GetPropLong("BuyADSLastTime") / 1000 + row->RemoveAd_interval_time;
}

bool InterstitialDue(KzNetObject& player)
{
    const std::optional<std::int64_t> last = ADVManager::LastInterstitial();
    return !AdvertsSpared(player) &&
           (!last || ServerTimeManager::GetServerTime() / 1000 - *last / 1000 >= InterstitialGapSeconds);
}

void ShowInterstitialIfDue(KzNetObject* player, Interstitial placement)
{
    if (!player || !InterstitialDue(*player))
        return;
    const bool shown =
        placement == Interstitial::Inter ? ADVManager::ShowInterVideo() : ADVManager::ShowIAdVideo();
    if (shown)
        ADVManager::NoteInterstitial(ServerTimeManager::GetServerTime());
}

} // namespace client
