/*
 * Plays the guide video and decides when the player may leave it. The close button appears once
 * playback passes showtime, the video ends or an error arrives, whichever is first; m_canclose
 * makes that happen once. Closing goes through a confirmation hint, or directly by a tap after the
 * end.
 */
#include "client/ui/guide/VideoGuidePanel.h"

#include "client/assets/Utility.h"

namespace client {

void VideoGuidePanel::Describe(TypeBuilder<VideoGuidePanel>& type)
{
    HIDESEEK_HANDLERS(type, ShowHint, CancelClick, Closeclick, VideoClick);
}

void VideoGuidePanel::OnStart()
{
    if (m_manifest.video)
        m_manifest.video->SetUrl(Utility::StreamingAsset() + std::string(VideoFile));
    SetActive(m_manifest.closebtn, false);
    SetActive(m_manifest.hint, false);
    SetActive({m_manifest.video, "novideo"}, false);
    // Both flags start over, so the button has to be earned again each time the panel starts.
    m_canclose = false;
    m_ended = false;
}

void VideoGuidePanel::Register()
{
    if (!m_manifest.video)
        return;
    Listen(m_manifest.video->loopPointReached, {this, &VideoGuidePanel::OnEnded});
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

void VideoGuidePanel::OnEnded()
{
    // A video shorter than showtime never passes the test in OnUpdate, so its end offers the
    // button too.
    m_ended = true;
    OfferClose();
}

// The last picture shows the lobby's play button, which a player taps: once the video is over, a tap anywhere
// on it leads to the lobby, where the real one is.
void VideoGuidePanel::VideoClick()
{
    if (m_ended)
        Closeclick();
}

void VideoGuidePanel::ShowError()
{
    // After an error the playback time may never reach showtime, so the way out is offered at
    // once.
    SetActive({m_manifest.video, "novideo"}, true);
    OfferClose();
}

void VideoGuidePanel::ShowHint()
{
    SetActive(m_manifest.hint, true);
    // The close button gives way to the confirmation; CancelClick swaps them back.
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
