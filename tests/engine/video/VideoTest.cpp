/*
 * Encodes a short film of three plain colours, then reads it back frame by frame and plays it in a
 * scene. The reading test checks order, times and orientation, the player test which picture is
 * shown as time passes, and another that bad input throws a DataError. Colours are compared
 * loosely, since encoding does not keep them exact.
 */
#include "engine/base/Bytes.h"
#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/video/VideoFile.h"
#include "engine/video/VideoPlayer.h"
#include "tests/support/EngineTest.h"

namespace tests {
namespace {

using VideoTest = EngineTest;

const Pixel Red{240, 40, 40, 255};
const Pixel Green{40, 200, 60, 255};
const Pixel Blue{40, 60, 230, 255};

// Three plain pictures of 64 by 48, half a second each, with a white bar at the bottom of the first.
std::string ThreeColours()
{
    std::vector<Still> stills;
    for (const Pixel colour : {Red, Green, Blue})
        stills.push_back({Bitmap({64, 48}, colour), 0.5});
    // Row 0 is the bottom one, so the bar shows whether a decoded picture is upside down.
    for (int x = 0; x < 64; ++x)
        for (int y = 0; y < 8; ++y)
            stills[0].picture.At(x, y) = {255, 255, 255, 255};
    return EncodeSlides(stills, 10, 0);
}

// Reads three bytes from the pointer on and ignores alpha. The test colours differ from one
// another by at least 140 in some channel, far beyond the tolerance.
bool Near(const std::uint8_t* rgba, Pixel colour)
{
    const auto close = [](int a, int b) { return std::abs(a - b) < 24; };
    return close(rgba[0], colour.r) && close(rgba[1], colour.g) && close(rgba[2], colour.b);
}

TEST_F(VideoTest, PicturesComeBackInOrderTimedAndTheRightWayUp)
{
    VideoFile video(m_folder.Write("colours.mp4", ThreeColours()));
    EXPECT_EQ(video.Size(), IVec2(64, 48));
    EXPECT_NEAR(video.Duration(), 1.5, 0.11);

    std::vector<std::uint8_t> rgba;
    std::vector<double> times;
    std::vector<Pixel> middles;
    // The optional is empty only at the end; a first frame at time 0 still counts as a frame.
    while (const std::optional<double> at = video.ReadFrame(rgba)) {
        times.push_back(*at);
        ASSERT_EQ(rgba.size(), 64u * 48 * 4);
        const std::size_t middle = (24 * 64 + 32) * 4;
        middles.push_back({rgba[middle], rgba[middle + 1], rgba[middle + 2], 255});
        if (times.size() == 1) {
            EXPECT_TRUE(Near(rgba.data(), {255, 255, 255, 255})) << "the first row is the bottom one";
            EXPECT_TRUE(Near(rgba.data() + (47 * 64) * 4, Red));
        }
    }
    // Three pictures of 0.5 s at 10 frames a second give 15 frames, the last at 1.4. Frames 2, 7
    // and 12 are the middle ones of each colour's five.
    ASSERT_EQ(times.size(), 15u) << ::testing::PrintToString(times);
    EXPECT_TRUE(std::is_sorted(times.begin(), times.end()));
    EXPECT_NEAR(times[14], 1.4, 1e-6);
    EXPECT_TRUE(Near(&middles[2].r, Red));
    EXPECT_TRUE(Near(&middles[7].r, Green));
    EXPECT_TRUE(Near(&middles[12].r, Blue));
    EXPECT_FALSE(video.ReadFrame(rgba));
}

TEST_F(VideoTest, MissingAndBrokenFilesThrow)
{
    EXPECT_THROW(VideoFile(m_folder.Path() / "none.mp4"), DataError);
    EXPECT_THROW(VideoFile(m_folder.Write("broken.mp4", "not a video at all")), DataError);
    const std::string whole = ThreeColours();
    EXPECT_THROW(VideoFile(m_folder.Write("cut.mp4", whole.substr(0, 200))), DataError);
    EXPECT_THROW(EncodeSlides(std::vector<Still>{{Bitmap({63, 48}), 1}}), DataError);
}

TEST_F(VideoTest, PlayerShowsThePictureThatIsDueAndSaysWhenItEnds)
{
    auto& player = Object::Create<RectTransform>("video").AddComponent<VideoPlayer>();
    auto& image = player.Owner().AddComponent<RawImage>();
    int ends = 0;
    int errors = 0;
    player.loopPointReached.Add([&] { ++ends; });
    player.errorReceived.Add([&] { ++errors; });
    // Playing starts here without a call to Play.
    player.SetUrl(m_folder.Write("colours.mp4", ThreeColours()).string());
    RunFrames(2);
    ASSERT_TRUE(player.IsPlaying());
    ASSERT_TRUE(image.GetTexture());
    // Asks for the texture and its bytes anew at each call, so it sees the current picture.
    const auto colourAt = [&] { return image.GetTexture()->Bytes().data() + (24 * 64 + 32) * 4; };
    EXPECT_TRUE(Near(colourAt(), Red));

    RunSeconds(0.7);
    // One frame of 1/30 s from the two run above is already counted. At about 0.73 the second
    // picture, due from 0.5 to 1.0, is shown; another second passes the end at 1.5.
    EXPECT_NEAR(player.Time(), 0.7 + 1.0 / 30, 0.02);
    EXPECT_TRUE(Near(colourAt(), Green));
    RunSeconds(1);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(Near(colourAt(), Blue)) << "the last picture stays";

    player.SetUrl((m_folder.Path() / "none.mp4").string());
    player.Play();
    EXPECT_EQ(errors, 1);
    EXPECT_FALSE(player.IsPlaying());
}

} // namespace
} // namespace tests
