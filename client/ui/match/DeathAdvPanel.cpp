/*
 * Runs the panel offered to a player who is out: it keeps the adverts pane up to date, starts the
 * video and asks the server for time without adverts.
 */
#include "client/ui/match/DeathAdvPanel.h"

#include "client/net/KzNetObjectManager.h"
#include "client/platform/ADVManager.h"

namespace client {

void DeathAdvPanel::Describe(TypeBuilder<DeathAdvPanel>& type)
{
    HIDESEEK_HANDLERS(type, CloseButClick, WatchButClick, OpenAdsClick, CloseAdsPanel, RemoveAdsBut);
}

void DeathAdvPanel::Init()
{
    m_player = KzNetObjectManager::MainPlayer();
}

void DeathAdvPanel::OnUpdate()
{
    // The pane is refreshed only while it is open.
    if (m_player && m_manifest.adsPanel->Owner().IsActiveSelf())
        m_manifest.adsPanel->Refresh(*m_player);
}

void DeathAdvPanel::WatchButClick()
{
    CloseSelf();
    // The type is set before the video is asked for, so that it is in place when the video starts.
    ADVManager::SetAdvertType(AdvertType::deadVide);
    ADVManager::ShowVideo();
}

void DeathAdvPanel::RemoveAdsBut()
{
    NetworkManager::SendCustom(CLIENT_CUSTOMMSG_BUY_ADS_TIME);
}

} // namespace client
