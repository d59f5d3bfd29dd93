#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/UiEvent.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class RawImage;
class Texture;
class VideoFile;

// Plays a video file into a raw image, by the frame clock, so that a test on a manual clock sees the same
// pictures at the same times. Sound is not played.
class VideoPlayer final : public Component {
public:
    static void Describe(TypeBuilder<VideoPlayer>& type);

    const std::string& Url() const { return url; }
    // Takes effect at the next Play.
    void SetUrl(std::string path) { url = std::move(path); }

    // From the start, or on from a pause. A file that cannot be opened raises errorReceived.
    void Play();
    void Pause() { m_playing = false; }
    // Back to the start; the picture stays until the next play.
    void Stop();

    bool IsPlaying() const { return m_playing; }
    // Seconds since the start of playback.
    double Time() const { return m_time; }
    // 0 until a file is open.
    double Length() const { return m_length; }

    std::string url;
    bool playOnAwake = true;
    bool isLooping = false;
    // By default the raw image on the player's own object.
    Handle<RawImage> target;

    // Raised when the last picture has had its time, and when the file is missing or broken.
    UiEvent<> loopPointReached;
    UiEvent<> errorReceived;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;
    void OnDestroyed() override;

    void Fail(std::string_view reason);
    void Show();

    std::unique_ptr<VideoFile> m_file;
    std::shared_ptr<Texture> m_texture;
    std::vector<std::uint8_t> m_pending;
    std::optional<double> m_pendingTime;
    double m_time = 0;
    double m_length = 0;
    bool m_playing = false;
    // Set on enabling; the play waits for the frame, so that the owner can set the url first.
    bool m_startPending = false;
};

void RegisterVideoTypes(TypeRegistry& types);

} // namespace engine
