/*
 * Plays sounds by table id and checks how loud they come out, how long they live and what becomes
 * of their objects. AudioManager hands out handles to pooled objects, the engine mixes them for a
 * listener, and a loopback capture makes the mix measurable. Volumes pass from the settings to the
 * mixer groups as decibels. Time advances only as the tests run frames, so their order and length
 * decide what is heard.
 */
#include "engine/audio/Audio.h"

#include "client/assets/AssetLoadManager.h"
#include "client/config/ConfigManager.h"
#include "client/core/GameEventManager.h"
#include "client/fx/AudioManager.h"
#include "engine/assets/BundleFile.h"
#include "engine/host/Settings.h"
#include "tests/support/ClientTest.h"
#include "tests/support/Tables.h"

namespace tests {
namespace {

constexpr int Footsteps = 310030;
constexpr int Pickup = 310058;
constexpr int LobbyMusic = 310127;

class AudioTest : public ClientTest {
protected:
    AudioTest() { LoadTables(); }

    // Of the left and the right channel, over one whole loop of the footsteps.
    Vec2 Loudness()
    {
        // Frames run first so that changed positions and volumes reach the mix; the first 0.1 s
        // captured is thrown away, so what was mixed before does not count.
        RunFrames(6);
        Audio::Get().Capture(0.1);
        const std::vector<float> samples = Audio::Get().Capture(0.6);
        Vec2 energy(0);
        // Left and right samples alternate, so even indices add to x and odd ones to y. The root
        // is of the sum and not the mean, so results compare only between captures of equal
        // length.
        for (std::size_t i = 0; i < samples.size(); ++i)
            energy[i % 2] += samples[i] * samples[i];
        return glm::sqrt(energy);
    }
};

TEST_F(AudioTest, TheMixFollowsGroupVolumeDistanceAndDirection)
{
    Audio::Get().OpenLoopback();
    Transform& walker = Object::Create("walker").GetTransform();
    walker.SetPosition({0, 0, 3});
    AudioManager::PlayAudio(Footsteps, walker);
    EXPECT_EQ(Loudness(), Vec2(0)) << "nobody is listening";

    Object::Create("ears").AddComponent<SoundListener>();
    const float near = Loudness().x;
    ASSERT_GT(near, 1);
    walker.SetPosition({0, 0, 9});
    // Amplitude falls with the inverse of distance: from 3 to 9 units leaves a third.
    EXPECT_NEAR(Loudness().x / near, 1 / 3.0, 0.02);
    walker.SetPosition({3, 0, 0});
    EXPECT_GT(Loudness().y, 2 * Loudness().x);

    walker.SetPosition({0, 0, 3});
    // Silencing the music must not touch the footsteps. Their own group at 0.5 goes to -10 dB, and
    // 10^(-10/20) = 0.316.
    AudioManager::SetBGMVolume(0);
    AudioManager::SetAudioVolume(0.5f);
    EXPECT_NEAR(Loudness().x / near, 0.316, 0.02);
    AudioManager::SetAudioVolume(0);
    EXPECT_LT(Loudness().x, 0.001f);
}

TEST_F(AudioTest, StoredVolumesBecomeDecibelsOnEnteringAScene)
{
    const auto bgm = AudioManager::GetMixerGroup(AudioGroupTypes::BGM);
    GameEventManager::RaiseEvent(GameEventTypes::EnterScene, 0);
    EXPECT_FLOAT_EQ(bgm->decibels, -4);

    // The curve has steps: down to 0.5 it is 20v - 20, so 0.5 gives -10; from there to 0.25 it is
    // 20v - 30, so 0.49 gives -20.2; below 0.25 it drops far lower.
    const std::pair<float, float> curve[] = {
        {1, 0}, {0.5f, -10}, {0.49f, -20.2f}, {0.25f, -25}, {0.24f, -68}};
    for (const auto& [volume, decibels] : curve) {
        Settings::SetFloat("BGMVolume", volume);
        GameEventManager::RaiseEvent(GameEventTypes::EnterScene, 0);
        EXPECT_NEAR(bgm->decibels, decibels, 0.01f);
    }
}

TEST_F(AudioTest, ASoundStartsOnceAFrameExpiresWithoutADeviceAndIsReused)
{
    const Handle<AudioObject> first = AudioManager::PlayAudio(Pickup, Vec3(0));
    // A second request for the same sound within one frame is refused with an empty handle.
    EXPECT_FALSE(AudioManager::PlayAudio(Pickup, Vec3(0)));
    RunSeconds(0.3);
    EXPECT_TRUE(first->IsPlay());
    RunSeconds(0.6);
    EXPECT_FALSE(AudioManager::Find(Pickup));
    // An expired object goes back to the pool, so the next request gets the very same one.
    EXPECT_EQ(AudioManager::PlayAudio(Pickup, Vec3(0)), first);

    EXPECT_FALSE(AudioManager::PlayAudio(1, Vec3(0)));
    EXPECT_EQ(m_log.TakeErrors("Failed to find config of audio 1"), 1);

    GameEventManager::RaiseEvent(GameEventTypes::ExitScene);
    // Leaving the scene destroys the pooled object too, which empties the handle, and unloads the
    // bundle it came from.
    EXPECT_FALSE(first);
    EXPECT_FALSE(AssetLoadManager::GetLoadedAssetBundle("audio/audio_pickup.bundle"));
}

TEST_F(AudioTest, ALoopFadesOutWhenStoppedButEndsAtOnceWithItsTransform)
{
    Object& camera = Object::Create("camera");
    const Handle<AudioObject> music = AudioManager::PlayAudio(LobbyMusic, camera.GetTransform());
    RunSeconds(40);
    // Stopping starts a fade: the object still lives 0.4 s later and has expired by 0.8 s.
    music->Stop();
    RunSeconds(0.4);
    EXPECT_FALSE(music->Expired());
    RunSeconds(0.4);
    EXPECT_TRUE(music->Expired());

    AudioManager::PlayAudio(LobbyMusic, camera.GetTransform());
    // The transform goes without a call to Stop, and two frames are enough to end the sound. The
    // first handle serves for the check because the pool hands the same object out again.
    camera.DestroyNow();
    RunFrames(2);
    EXPECT_TRUE(music->Expired());
}

TEST_F(AudioTest, ASoundWithoutItsClipIsDropped)
{
    // An update's bundle that lacks the clip.
    m_folder.Write("Linux/audio/audio_pickup.bundle",
                   BundleFile{.name = "audio/audio_pickup.bundle"}.Serialize());
    // The handle is valid at once, as the clip loads later; when the clip turns out to be missing,
    // the object is destroyed and the handle empties.
    const Handle<AudioObject> sound = AudioManager::PlayAudio(Pickup, Vec3(0));
    RunFrames(6);
    EXPECT_FALSE(sound);
}

} // namespace
} // namespace tests
