#pragma once

#include "engine/base/Math.h"
#include "engine/render/Bitmap.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

// The pictures of a video file, one after another. Sound, if any, is passed over.
class VideoFile {
public:
    // Throws DataError when the file cannot be read or holds no video.
    explicit VideoFile(const std::filesystem::path& file);
    ~VideoFile();
    VideoFile(const VideoFile&) = delete;
    VideoFile& operator=(const VideoFile&) = delete;

    IVec2 Size() const;
    // Seconds; 0 when the file does not say.
    double Duration() const;

    // Decodes the next picture into RGBA rows that begin at the bottom, as textures take them, and says
    // when it is to be shown. Empty at the end. Throws DataError where the stream is broken.
    std::optional<double> ReadFrame(std::vector<std::uint8_t>& rgba);

private:
    struct State;
    std::unique_ptr<State> m_state;
};

// A picture held on screen for a while.
struct Still {
    Bitmap picture;
    double seconds = 1;
};

// The bytes of an MP4 file that shows the pictures one after another, each fading into the next.
// Throws DataError when the pictures differ in size or cannot be encoded.
std::string EncodeSlides(std::span<const Still> stills, int framesPerSecond = 10, double fadeSeconds = 0.3);

} // namespace engine
