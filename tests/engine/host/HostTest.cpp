#include "engine/host/Input.h"
#include "engine/host/Settings.h"
#include "tests/support/EngineTest.h"

namespace tests {
namespace {

using HostTest = EngineTest;

TEST_F(HostTest, SettingsAreTypedOutlastTheRunAndSurviveADamagedFile)
{
    Settings::SetFloat("volume", 1);
    Settings::SetString("name", "Kim");
    const std::string id = Device::Id();
    m_engine.emplace(TestOptions(m_folder.Path()), m_clock);
    EXPECT_EQ(Settings::GetFloat("volume"), 1);
    EXPECT_EQ(Settings::GetInt("volume", 7), 7);
    EXPECT_EQ(Settings::GetString("name"), "Kim");
    EXPECT_EQ(Device::Id(), id);

    m_folder.Write("settings.json", R"({"name": "K)");
    m_engine.emplace(TestOptions(m_folder.Path()), m_clock);
    EXPECT_FALSE(Settings::Has("name"));
    EXPECT_EQ(m_log.Count("is damaged"), 1);
}

TEST_F(HostTest, AKeyTappedWithinOneFrameGoesDownAndUp)
{
    Input::Get().Push(InputEvents::Keyboard{Key::W, true});
    Input::Get().Push(InputEvents::Keyboard{Key::W, false});
    RunFrames();
    EXPECT_TRUE(Input::WentDown(Key::W) && Input::WentUp(Key::W) && !Input::IsHeld(Key::W));
    RunFrames();
    EXPECT_FALSE(Input::WentDown(Key::W));
}

TEST(Device, TheLanguageComesFromTheLocale)
{
    using enum SystemLanguage;
    const std::pair<const char*, SystemLanguage> cases[] = {{"zh_CN.UTF-8", ChineseSimplified},
                                                            {"zh_TW", ChineseTraditional},
                                                            {"zh", Chinese},
                                                            {"de_DE@euro", German},
                                                            {"ko_KR", Other},
                                                            {"C", Other},
                                                            {"", Other}};
    for (const auto& [locale, language] : cases)
        EXPECT_EQ(LanguageOfLocale(locale), language) << locale;
}

} // namespace
} // namespace tests
