#include "client/assets/AssetLoadManager.h"
#include "client/config/ConfigManager.h"
#include "client/config/PresentationTables.h"
#include "client/fx/AudioObject.h"
#include "tests/support/ClientTest.h"
#include "tests/support/Tables.h"

#include <cmath>

namespace tests {
namespace {

using SoundContentTest = ClientTest;

// Each sound of the table loads, is heard but does not clip, and keeps its energy low in pitch: the share of
// its power in how fast it changes stays below that of a pure tone at 5 kHz.
TEST_F(SoundContentTest, EverySoundOfTheTableIsThereAudibleUnclippedAndSoft)
{
    LoadTables();
    const double toneAt5kHz = std::pow(2 * std::sin(Pi * 5000 / 44100), 2);
    int music = 0;
    for (const AudioCfg& row : ConfigManager::Get<AudioCfgLoader>()->GetData()) {
        const auto clip = std::dynamic_pointer_cast<SoundClip>(
            AssetLoadManager::LoadAsset(AudioObject::BundlePath(row), row.AssetName, typeid(SoundClip)));
        ASSERT_TRUE(clip) << row.ID;
        double power = 0, change = 0, peak = 0;
        const std::vector<std::int16_t>& samples = clip->Samples();
        for (std::size_t i = 0; i < samples.size(); ++i) {
            const double value = samples[i] / 32768.0;
            peak = std::max(peak, std::abs(value));
            power += value * value;
            if (i >= std::size_t(clip->Channels())) {
                const double step = value - samples[i - clip->Channels()] / 32768.0;
                change += step * step;
            }
        };
        EXPECT_THAT(peak, testing::AllOf(testing::Gt(0.1), testing::Lt(0.98))) << row.AssetName;
        EXPECT_LT(change / power, toneAt5kHz) << row.AssetName;
        if (row.Priority == 0) {
            ++music;
            EXPECT_TRUE(row.Loop) << row.AssetName;
            EXPECT_GT(clip->Length(), 20) << row.AssetName;
        } else {
            EXPECT_LT(clip->Length(), 4) << row.AssetName;
        }
    }
    EXPECT_GE(music, 3);
}

} // namespace
} // namespace tests
