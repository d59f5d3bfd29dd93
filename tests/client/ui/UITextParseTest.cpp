/*
 * Checks that a label's wording comes from the language table, filled with the numbers found in
 * its text, and follows changes of language. The fixture adds its own rows to the loaded table and
 * puts Text and UITextParse on one object, so the parser rewrites the text beside it.
 */
#include "client/ui/framework/UITextParse.h"

#include "client/config/ConfigManager.h"
#include "client/config/LanguageTables.h"
#include "client/core/GameEventManager.h"
#include "engine/host/Settings.h"
#include "engine/ui/text/Text.h"
#include "tests/support/ClientTest.h"
#include "tests/support/Tables.h"

namespace tests {
namespace {

class UITextParseTest : public ClientTest {
protected:
    UITextParseTest()
    {
        LoadTables();
        const auto table = ConfigManager::Get<LanguageChangeCfgLoader>();
        table->OnReadRow(
            {.LangUage = "pair", .Chinese = "{0}比{1}", .English = "{0} to {1}", .Japanese = "{0}対{1}"});
        table->OnReadRow({.LangUage = "english only", .English = "{0} left"});
        table->OnReadRow({.LangUage = "blank"});
    }

    Object& m_label = Object::Create<RectTransform>("label");
    Text& m_text = m_label.AddComponent<Text>();
    UITextParse& m_parse = m_label.AddComponent<UITextParse>();
};

TEST_F(UITextParseTest, FillsTheWordingWithTheNumbersOfTheText)
{
    // Runs of digits become the numbers: "12a3" gives 12 and 3, and "007:00" gives 7 and 0. Eleven
    // digits survive, so a number may exceed 32 bits, and the digits in a colour tag do not count.
    // With fewer numbers than places, as in "only 1", the places stay.
    const std::array<const char*, 3> cases[] = {
        {"12a3", "pair", "12比3"},
        {"007:00", "pair", "7比0"},
        {"99999999999/1", "pair", "99999999999比1"},
        {"<color=#00ff00>4</color>/5", "pair", "4比5"},
        {"only 1", "pair", "{0}比{1}"},
        {"12", "english only", "{0} left"},
        {"12", "blank", "blank"},
        {"12", "no row {0}", "no row 12"},
        {"kept", "", "kept"},
    };
    for (const auto& [before, key, after] : cases) {
        m_text.SetText(before);
        m_parse.SetLangText(key);
        EXPECT_EQ(m_text.GetText(), after);
    }
}

TEST_F(UITextParseTest, FollowsTheLanguageWhileEnabledAndCatchesUpAfterwards)
{
    m_text.SetText("1 2");
    m_parse.SetLangText("pair");
    // 2 stands for Japanese. The numbers 1 and 2 carry over into the new wording.
    GameEventManager::RaiseEvent(GameEventTypes::ChangeLanguage, 2);
    EXPECT_EQ(m_text.GetText(), "1対2");
    EXPECT_EQ(Settings::GetInt("LangUage"), 2);

    m_label.SetActive(false);
    // While the label is inactive the event does not change it; on being enabled again it takes up
    // the language stored here.
    Settings::SetInt("LangUage", 1);
    GameEventManager::RaiseEvent(GameEventTypes::ChangeLanguage, 1);
    EXPECT_EQ(m_text.GetText(), "1対2");
    m_label.SetActive(true);
    EXPECT_EQ(m_text.GetText(), "1 to 2");
}

} // namespace
} // namespace tests
