#include "client/ui/guide/VideoGuidePanel.h"

#include "client/assets/Utility.h"

namespace client {

void VideoGuidePanel::Describe(TypeBuilder<VideoGuidePanel>& type)
{
    HIDESEEK_HANDLERS(type, ShowHint, CancelClick, Closeclick);
}

void VideoGuidePanel::OnStart()
{
    if (m_manifest.video)
        m_manifest.video->SetUrl(Utility::StreamingAsset() + std::string(VideoFile));
    SetActive(m_manifest.closebtn, false);
    SetActive(m_manifest.hint, false);
    SetActive({m_manifest.video, "novideo"}, false);
    m_canclose = false;
}

void VideoGuidePanel::Register()
{
    if (!m_manifest.video)
        return;
    Listen(m_manifest.video->loopPointReached, {this, &VideoGuidePanel::OfferClose});
    Listen(m_manifest.video->errorReceived, {this, &VideoGuidePanel::ShowError});
}

void VideoGuidePanel::OnUpdate()
{
    if (!m_canclose && m_manifest.video && m_manifest.video->Time() > showtime)
        OfferClose();
}

void VideoGuidePanel::OfferClose()
{
    if (m_canclose)
        return;
    m_canclose = true;
    SetActive(m_manifest.closebtn, true);
}

void VideoGuidePanel::ShowError()
{
    SetActive({m_manifest.video, "novideo"}, true);
    OfferClose();
}

void VideoGuidePanel::ShowHint()
{
    SetActive(m_manifest.hint, true);
    SetActive(m_manifest.closebtn, false);
}

void VideoGuidePanel::CancelClick()
{
    SetActive(m_manifest.hint, false);
    SetActive(m_manifest.closebtn, true);
}

void VideoGuidePanel::Closeclick()
{
    SetActive(m_manifest.hint, false);
    PanelManager::ClosePanel("VideoGuidePanel", true);
    if (m_manifest.video)
        m_manifest.video->Stop();
}

} // namespace client
