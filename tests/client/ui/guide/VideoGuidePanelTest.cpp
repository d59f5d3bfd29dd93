/*
 * Plays the guide video in the real panel and checks when its close button may be seen. The button
 * appears once playback has passed 5 s; pressing it asks for confirmation, and only confirming
 * closes the panel and stops the video. The test presses buttons through their handler names, and
 * then opens the panel again to prove that nothing carries over.
 */
#include "client/ui/guide/VideoGuidePanel.h"

#include "client/ui/framework/PanelManager.h"
#include "engine/ui/RawImage.h"
#include "tests/support/ClientTest.h"
#include "tests/support/Tables.h"

namespace tests {
namespace {

// The guide video of the test content, which lasts well over 5 s.
class VideoGuidePanelTest : public ClientTest {
protected:
    VideoGuidePanelTest() { LoadTables(); }
    ~VideoGuidePanelTest() override { PanelManager::Instance()->Owner().DestroyNow(); }

    Handle<VideoGuidePanel> Open()
    {
        const Handle<VideoGuidePanel> panel = PanelManager::OpenPanel<VideoGuidePanel>("VideoGuidePanel");
        RunFrames();
        return panel;
    }

    static void Press(const VideoGuidePanel& panel, std::string_view handler)
    {
        // Looks the handler up by name on the panel's object and calls it at once.
        TypeRegistry::Get().BindOn<Delegate<void()>>(panel.Owner(), handler)();
    }

    static bool Shown(const Handle<Transform>& widget) { return widget && widget->Owner().IsActiveSelf(); }
};

TEST_F(VideoGuidePanelTest, TheCloseButtonComesAfterFiveSecondsOfPlaybackAndClosingAsksFirst)
{
    Handle<VideoGuidePanel> panel = Open();
    const VideoGuidePanelManifest& w = panel->Widgets();
    ASSERT_TRUE(w.video);
    // Playback starts a frame after the opening, so 5 s after the opening is not yet enough.
    RunSeconds(5 - FrameTime);
    EXPECT_TRUE(w.video->IsPlaying());
    EXPECT_LE(w.video->Time(), 5.0);
    EXPECT_FALSE(Shown(w.closebtn));
    // Two frames cover the late start and carry the playback time past 5 s.
    RunSeconds(2 * FrameTime);
    EXPECT_TRUE(Shown(w.closebtn));
    EXPECT_TRUE(w.video->Owner().GetComponent<RawImage>()->GetTexture());

    Press(*panel, "ShowHint");
    EXPECT_TRUE(Shown(w.hint) && !Shown(w.closebtn));
    Press(*panel, "CancelClick");
    EXPECT_TRUE(!Shown(w.hint) && Shown(w.closebtn));
    Press(*panel, "ShowHint");
    Press(*panel, "Closeclick");
    EXPECT_FALSE(PanelManager::IsOpen("VideoGuidePanel"));
    // w still refers to the first opening's widgets, so the panel object has to survive its
    // closing.
    EXPECT_FALSE(w.video->IsPlaying());
    EXPECT_EQ(w.video->Time(), 0);

    // Opened again, it starts over.
    panel = Open();
    EXPECT_FALSE(Shown(panel->Widgets().closebtn));
    RunSeconds(2);
    EXPECT_FALSE(Shown(panel->Widgets().closebtn));
    // No hint is open here; the handler shows the button without looking at the playback time.
    Press(*panel, "CancelClick");
    EXPECT_TRUE(Shown(panel->Widgets().closebtn)) << "cancelling shows it at any time";
}

} // namespace
} // namespace tests
