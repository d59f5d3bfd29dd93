#pragma once

#include "client/ui/framework/Panel.h"
#include "engine/video/VideoPlayer.h"

namespace client {

struct VideoGuidePanelManifest : Manifest {
    HIDESEEK_WIDGET(VideoPlayer, video);
    HIDESEEK_WIDGET(Transform, closebtn);
    HIDESEEK_WIDGET(Transform, hint);
};

// Plays the introduction video. It can be closed once it has played a while, and at once when it ends or
// cannot play, so that a missing or broken file never keeps the player in front of it.
class VideoGuidePanel final : public Panel<VideoGuidePanelManifest> {
public:
    static constexpr float showtime = 5.0f;
    static constexpr std::string_view VideoFile = "guide.mp4";

    static void Describe(TypeBuilder<VideoGuidePanel>& type);

private:
    void OnStart() override;
    void Register() override;
    void OnUpdate() override;

    void OfferClose();
    void OnEnded();
    void VideoClick();
    void ShowError();
    void ShowHint();
    void CancelClick();
    void Closeclick();

    bool m_canclose = false;
    bool m_ended = false;
};

} // namespace client
