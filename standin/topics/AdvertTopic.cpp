#include "standin/topics/AdvertTopic.h"

#include "client/config/EconomyTables.h"
#include "client/config/PlatformTables.h"
#include "standin/Player.h"
#include "standin/Server.h"

namespace standin {
namespace {

// For a table without a row: videos now and then, and interstitials spared for a while.
const AdvertVideo Fallback{.diamonds_base = 10,
                           .diamonds_inc = 5,
                           .interval_number = 3,
                           .interval_time = 600,
                           .RemoveAd_interval_time = 1800};

// The diamonds that spare the player the interstitials for a while, for a table without the removal's row.
constexpr int FallbackRemoveAdPrice = 30;

const AdvertVideo& PacingOf(Server& server)
{
    const AdvertVideo* row = server.GetTables().Get<AdvertVideoLoader>().GetValue(0);
    return row ? *row : Fallback;
}

// The client shows the removal's row of the diamond packs on its buy button.
int RemoveAdPriceOf(Server& server)
{
    const BuyDiamondCfg* removal = server.GetTables().Get<BuyDiamondCfgLoader>().GetNoads();
    return removal ? removal->Price : FallbackRemoveAdPrice;
}

} // namespace

AdvertTopic::AdvertTopic(Server& server) : Topic(server), m_pacing(PacingOf(server))
{
    Property("Diamonds", SC_TYPE_DWORD, Saved);
    Property("LookAVCount", SC_TYPE_DWORD, Saved);
    Property("LookAVLastTime", SC_TYPE_QWORD, Saved);
    Property("HasBuyADS", SC_TYPE_DWORD, Saved);
    Property("BuyADSLastTime", SC_TYPE_QWORD, Saved);
    On(CLIENT_CUSTOMMSG_ADVERT_PRIZE, &AdvertTopic::OnPrize);
    On(CLIENT_CUSTOMMSG_BUY_ADS_TIME, &AdvertTopic::OnBuyTime);
}

void AdvertTopic::OnPlayerCreated(Player& player)
{
    player.Set("LookAVCount", m_pacing.interval_number);
}

// Each video of a round pays more than the one before.
void AdvertTopic::OnPrize(Player& player)
{
    const int left = player.Int("LookAVCount");
    if (left <= 0)
        return player.Tell("advert_none_left");
    const int watched = m_pacing.interval_number - left;
    player.Set("Diamonds", player.Int("Diamonds") + m_pacing.diamonds_base + m_pacing.diamonds_inc * watched);
    player.Set("LookAVCount", left - 1);
    player.Set("LookAVLastTime", m_server.Now());
}

void AdvertTopic::OnBuyTime(Player& player)
{
    const int price = RemoveAdPriceOf(m_server);
    if (player.Int("Diamonds") < price)
        return player.Tell("diamond_not_enough");
    player.Set("Diamonds", player.Int("Diamonds") - price);
    player.Set("BuyADSLastTime", m_server.Now());
}

// A round of videos comes back once the wait after the last one is over.
void AdvertTopic::OnTick(float /*seconds*/)
{
    const std::int64_t wait = std::int64_t{m_pacing.interval_time} * 1000;
    for (Player* player : m_server.Players())
        if (player->Int("LookAVCount") <= 0 && m_server.Now() - player->Long("LookAVLastTime") >= wait)
            player->Set("LookAVCount", m_pacing.interval_number);
}

} // namespace standin
