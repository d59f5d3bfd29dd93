/*
 * Runs the lobby's adverts: the interstitial, the reward video with its countdown, and the adverts
 * pane. TimerCompoment_Core is the centre: it reads the video count and the last viewing time from
 * the player, keeps the results in m_LookAVCountNum and m_Differ, and sets the video widgets to
 * match. OpenVideo and the countdown text work from those kept values, so they are only as fresh
 * as the last Core run.
 */
#include "client/config/ConfigManager.h"
#include "client/config/PlatformTables.h"
#include "client/net/ServerTimeManager.h"
#include "client/platform/ADVManager.h"
#include "client/platform/AdvertGate.h"
#include "client/ui/lobby/AdsPane.h"
#include "client/ui/lobby/HobbyPanel.h"
#include "client/ui/lobby/RewardScreen.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"

namespace client {

void HobbyPanel::InterstitialGate() const
{
    ShowInterstitialIfDue(m_player.get(), Interstitial::IAd);
}

void HobbyPanel::OnPause(bool paused)
{
    // Coming back from a pause works the wait out again from server time, so it does not matter
    // how far the timer got meanwhile.
    if (!paused)
        TimerCompoment_Core();
}

void HobbyPanel::TimerCompoment_Core()
{
    if (!m_player || !m_AdvertVideo)
        return;
    // In whole seconds.
    const std::int64_t sinceLastSeconds =
        (ServerTimeManager::GetServerTime() - m_player->GetPropLong("LookAVLastTime")) / 1000;
    const auto sinceLast = static_cast<float>(sinceLastSeconds);
    m_LookAVCountNum = m_player->GetPropInt("LookAVCount");
    // With an interval of 300 and the last video 100 seconds ago, 200 seconds remain; zero or less
    // means the wait is over. A member holds it because the running countdown scales it.
    m_Differ = static_cast<float>(m_AdvertVideo->interval_time) - sinceLast;
    // A positive count lets OpenVideo play at once, so this branch returns before any countdown is
    // set up.
    if (m_LookAVCountNum > 0) {
        SetActive(m_manifest.videoRef, false);
        SetActive(m_manifest.videoRefText, false);
        SetActive(m_manifest.videoGo, true);
        return;
    }
    SetActive(m_manifest.videoRef, true);
    SetActive(m_manifest.videoRefText, true);
    if (m_Differ <= 0) {
        SetActive(m_manifest.videoGo, false);
        return;
    }
    SetActive(m_manifest.videoGo, true);
    const Handle<TimerCompoment> timer = m_manifest.m_TimerCompoment_LookAVLastTime;
    if (!timer)
        return;
    timer->Zero();
    constexpr float Interval = 300;
    timer->SetTotalTime(m_Differ, {}, {this, &HobbyPanel::TimerCompoment_Core},
                        {this, &HobbyPanel::TimerCompoment_LookAVLastTimeOnRun},
                        {this, &HobbyPanel::TimerCompoment_Core}, Interval);
    timer->Play();
}

Routine HobbyPanel::DelayTimerCompoment_Core()
{
    // Core checks the player and the advert row itself, so neither has to be present when the wait
    // ends.
    co_await Seconds(3);
    TimerCompoment_Core();
}

void HobbyPanel::TimerCompoment_LookAVLastTimeOnRun(float scale)
{
    // With m_Differ at 200, a scale of 0.25 shows 50 seconds.
    SetText(m_manifest.videoRefText, SwitchTime(m_Differ * scale));
}

void HobbyPanel::OpenRewardScreen()
{
    if (m_manifest.rewardScreen)
        if (const Handle<RewardScreen> screen = m_manifest.rewardScreen->Owner().GetComponent<RewardScreen>())
            screen->Open();
    TimerCompoment_Core();
}

void HobbyPanel::CloseRewardScreen()
{
    SetActive(m_manifest.rewardScreen, false);
}

void HobbyPanel::OpenVideo()
{
    // The reward screen goes away even when the count is zero and no video follows.
    SetActive(m_manifest.rewardScreen, false);
    if (m_LookAVCountNum > 0) {
        // The advert manager sends the reward once the video has been watched.
        ADVManager::SetAdvertType(AdvertType::FreeAdmission);
        ADVManager::ShowVideo();
    }
}

void HobbyPanel::OpenAds()
{
    if (m_manifest.adsPanel)
        if (const Handle<AdsPane> pane = m_manifest.adsPanel->Owner().GetComponent<AdsPane>())
            pane->Open();
}

void HobbyPanel::CloseAdsPanel()
{
    SetActive(m_manifest.adsPanel, false);
}

void HobbyPanel::RemoveAdsBut()
{
    NetworkManager::SendCustom(CLIENT_CUSTOMMSG_BUY_ADS_TIME);
}

void HobbyPanel::RemoveAd(CustomParam& args)
{
    Log::Info("buy_id::{}", args.GetInt(1));
    if (m_manifest.adsPanel)
        if (const Handle<AdsPane> pane = m_manifest.adsPanel->Owner().GetComponent<AdsPane>())
            pane->HideOffer();
}

void HobbyPanel::OnUpdate()
{
    // Refresh takes the player by reference, so the null check must come first; a hidden pane
    // costs no refresh.
    if (m_player && m_manifest.adsPanel && m_manifest.adsPanel->Owner().IsActiveSelf())
        if (const Handle<AdsPane> pane = m_manifest.adsPanel->Owner().GetComponent<AdsPane>())
            pane->Refresh(*m_player);
}

} // namespace client
