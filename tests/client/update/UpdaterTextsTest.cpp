#include "client/update/GameUpdater.h"
#include "tests/support/ClientTest.h"

#include <regex>
#include <set>

namespace tests {
namespace {

using UpdaterTextsTest = ClientTest;

// The items of a text, such as {0}.
std::multiset<std::string> Items(const std::string& text)
{
    const std::regex item(R"(\{\d+\})");
    std::multiset<std::string> items;
    for (auto found = std::sregex_iterator(text.begin(), text.end(), item); found != std::sregex_iterator();
         ++found)
        items.insert(found->str());
    return items;
}

// Each language's update screen has every text, in its own words, with the items that the screen fills in: a
// text without its {0} would hide the size or the pack, and a table that is missing reads as English.
TEST_F(UpdaterTextsTest, EveryLanguageHasEachTextInItsOwnWordsWithItsItems)
{
    const GameUpdater::Texts english = GameUpdater::ReadLogConfig(LanguageType::English);
    ASSERT_TRUE(english.contains("10000") && english.contains("10011") && english.contains("quit"));
    for (int each = 0; each <= static_cast<int>(LanguageType::Arabic); ++each) {
        const auto language = static_cast<LanguageType>(each);
        SCOPED_TRACE(LanguageTypeName(language));
        const GameUpdater::Texts texts = GameUpdater::ReadLogConfig(language);
        EXPECT_EQ(texts.size(), english.size());
        for (const auto& [id, text] : english) {
            ASSERT_TRUE(texts.contains(id)) << id;
            EXPECT_EQ(Items(texts.at(id)), Items(text)) << id;
        }
        if (language == LanguageType::English)
            continue;
        // Chinese and Japanese players read the new-version box of their own, which every table has.
        const bool ownBox = language != LanguageType::Chinese && language != LanguageType::TChinese &&
                            language != LanguageType::Japanese;
        for (const std::string id : {"10000", "10001", "10002", "10003", "10004", "10005", "checking",
                                     "10006", "10007", "10008", "cancel", "quit"})
            EXPECT_NE(texts.at(id), english.at(id)) << id;
        if (ownBox) {
            EXPECT_NE(texts.at("10010"), english.at("10010"));
        }
    }
}

} // namespace
} // namespace tests
