/*
 * Plays a video file on a RawImage by adding up frame time and showing the pictures that have come
 * due. Play opens the file, OnFrame moves the clock, and Show decodes ahead by one picture, which
 * waits in m_pending until its time. An open m_file with m_playing false is a pause; Stop closes
 * the file, so the next Play starts over.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/base/Bytes.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"
#include "engine/video/VideoFile.h"

namespace engine {

void VideoPlayer::Describe(TypeBuilder<VideoPlayer>& type)
{
    type.Field("url", &VideoPlayer::url)
        .Field("playOnAwake", &VideoPlayer::playOnAwake)
        .Field("isLooping", &VideoPlayer::isLooping)
        .Field("target", &VideoPlayer::target)
        .Field("loopPointReached", &VideoPlayer::loopPointReached)
        .Field("errorReceived", &VideoPlayer::errorReceived)
        .Method("Play", &VideoPlayer::Play)
        .Method("Pause", &VideoPlayer::Pause)
        .Method("Stop", &VideoPlayer::Stop);
}

void VideoPlayer::OnEnabled()
{
    m_startPending = playOnAwake && !m_playing;
}

void VideoPlayer::OnDisabled()
{
    // The file stays open, so enabling again with playOnAwake goes on from the same place.
    m_startPending = false;
    m_playing = false;
}

void VideoPlayer::OnDestroyed()
{
    m_file.reset();
}

void VideoPlayer::Play()
{
    m_startPending = false;
    // An open file is only resumed: the clock and the waiting picture carry on.
    if (m_file) {
        m_playing = true;
        return;
    }
    m_time = 0;
    m_pendingTime.reset();
    try {
        m_file = std::make_unique<VideoFile>(url);
    } catch (const DataError& error) {
        return Fail(error.what());
    }
    m_length = m_file->Duration();
    if (!m_texture || m_texture->Size() != m_file->Size())
        m_texture = std::make_shared<Texture>(m_file->Size());
    m_playing = true;
    // The first picture shows at once.
    Show();
}

void VideoPlayer::Stop()
{
    m_playing = false;
    m_file.reset();
    m_pendingTime.reset();
    m_time = 0;
}

void VideoPlayer::Fail(std::string_view reason)
{
    Log::Warning("The video {} does not play: {}", url, reason);
    // Stops before raising the event, so a handler that calls Play opens the file afresh.
    Stop();
    errorReceived();
}

void VideoPlayer::OnFrame()
{
    if (m_startPending) {
        m_startPending = false;
        // Returns without adding time, so that playback starts at 0.
        return Play();
    }
    if (!m_playing)
        return;
    m_time += Time::Delta();
    Show();
}

void VideoPlayer::Show()
{
    bool shown = false;
    try {
        while (m_file) {
            if (!m_pendingTime) {
                m_pendingTime = m_file->ReadFrame(m_pending);
                if (!m_pendingTime)
                    break;
            }
            // With pictures at 0, 0.1 and 0.2 and a clock of 0.15, the first two are used up and
            // the third waits.
            if (*m_pendingTime > m_time)
                break;
            // Only the latest picture that is due reaches the texture.
            m_texture->Write(IVec2(0), m_texture->Size(), m_pending);
            m_pendingTime.reset();
            shown = true;
        }
    } catch (const DataError& error) {
        return Fail(error.what());
    }
    if (shown) {
        if (!target)
            target = GetComponent<RawImage>();
        if (target)
            target->SetTexture(m_texture);
    }
    // Nothing waiting means the file has run out, yet the last picture stays until the full length
    // has passed. The event comes after the restart, so a handler's Stop or Pause holds.
    if (m_file && !m_pendingTime && m_time >= m_length) {
        Stop();
        if (isLooping)
            Play();
        loopPointReached();
    }
}

void RegisterVideoTypes(TypeRegistry& types)
{
    types.Add<VideoPlayer, Component>("VideoPlayer");
}

} // namespace engine
