#include "engine/video/VideoFile.h"
#include "tests/support/TestFolder.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace tests {
namespace {

using namespace engine;

// The player may leave the guide after 5 s of it, so it must last well beyond. One picture of each second
// goes to build/screens/video, to be looked at.
TEST(GuideVideo, LastsWellOverFiveSecondsAndIsSavedToLookAt)
{
    VideoFile video(BuildFolder() / "test-content" / "guide.mp4");
    EXPECT_GT(video.Duration(), 10);
    EXPECT_EQ(video.Size(), IVec2(1280, 720));
    const std::filesystem::path folder = BuildFolder().parent_path() / "screens" / "video";
    std::vector<std::uint8_t> rgba;
    int saved = 0;
    while (const std::optional<double> at = video.ReadFrame(rgba)) {
        if (*at + 1e-6 < saved + 1.5)
            continue;
        Bitmap picture(video.Size());
        std::memcpy(picture.Pixels().data(), rgba.data(), rgba.size());
        picture.SavePng(folder / fmt::format("guide-{:02}s.png", saved + 1));
        ++saved;
    }
    EXPECT_GE(saved, 10);
}

} // namespace
} // namespace tests
