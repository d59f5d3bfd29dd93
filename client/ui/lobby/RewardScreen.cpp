/*
 * Fills two lobby offers with translated text and decides what the player sees of the ad removal.
 * Open shows a pane with its fixed texts and, for AdsPane, the price. Refresh reads the player's
 * properties and shows either the button or a text in its place, which is the owned notice or the
 * time left.
 */
#include "client/ui/lobby/RewardScreen.h"

#include "client/config/ConfigManager.h"
#include "client/config/EconomyTables.h"
#include "client/config/PlatformTables.h"
#include "client/core/ClockText.h"
#include "client/core/GameItemUtil.h"
#include "client/net/ServerTimeManager.h"
#include "client/ui/lobby/AdsPane.h"

namespace client {

void RewardScreen::Describe(TypeBuilder<RewardScreen>& type)
{
    type.Field("m_SignText", &RewardScreen::m_SignText)
        .Field("m_RewardScreenText", &RewardScreen::m_RewardScreenText)
        .Field("m_SignButtong", &RewardScreen::m_SignButtong);
}

void RewardScreen::Open()
{
    Owner().SetActive(true);
    SetText(m_SignText, GameItemUtil::Translate("rewardScreenTitle"));
    SetText(m_RewardScreenText, GameItemUtil::Translate("rewardScreenContent"));
}

void AdsPane::Describe(TypeBuilder<AdsPane>& type)
{
    type.Field("m_SignText", &AdsPane::m_SignText)
        .Field("m_RewardScreenText", &AdsPane::m_RewardScreenText)
        .Field("m_TimeText", &AdsPane::m_TimeText)
        .Field("m_SignButtong", &AdsPane::m_SignButtong)
        .Field("m_PriceText", &AdsPane::m_PriceText);
}

void AdsPane::Open()
{
    Owner().SetActive(true);
    SetText(m_SignText, GameItemUtil::Translate("adsTitle"));
    SetText(m_RewardScreenText, GameItemUtil::Translate("adsContent"));
    const Handle<BuyDiamondCfgLoader> packs = ConfigManager::Get<BuyDiamondCfgLoader>();
    // Without the table or its row the price text keeps what it had.
    if (const BuyDiamondCfg* removal = packs ? packs->GetNoads() : nullptr)
        SetText(m_PriceText, std::to_string(removal->Price));
}

void AdsPane::HideOffer()
{
    SetActive(m_SignButtong, false);
    SetActive(m_TimeText, true);
}

void AdsPane::Refresh(KzNetObject& player)
{
    if (player.GetPropInt("HasBuyADS") > 0) {
        HideOffer();
        SetText(m_TimeText, GameItemUtil::Translate("haveAds"));
        return;
    }
    const Handle<AdvertVideoLoader> adverts = ConfigManager::Get<AdvertVideoLoader>();
    const AdvertVideo* row = adverts ? adverts->GetValue(0) : nullptr;
    // Seconds until the button returns: the interval is in seconds, while the clock difference is
    // in milliseconds and is divided first. With an interval of 3600 and a last time 600000 ms
    // ago, 3600 - 600 leaves 3000; after 3600000 ms it is 0 and the button shows. A missing row
    // counts as an interval of 0.
    const std::int64_t remaining =
        (row ? row->RemoveAd_interval_time : 0) -
        (ServerTimeManager::GetServerTime() - player.GetPropLong("BuyADSLastTime")) / 1000;
    SetActive(m_SignButtong, remaining <= 0);
    SetActive(m_TimeText, remaining > 0);
    if (remaining > 0)
        SetText(m_TimeText, ClockText(remaining));
}

} // namespace client
