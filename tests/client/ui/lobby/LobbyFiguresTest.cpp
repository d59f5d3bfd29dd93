/*
 * Checks the small static functions with which the lobby panels turn raw values into text or
 * limits, mostly as tables of input and expected output. The first three tests call them without a
 * running client. The hearts and mail tests fill a player object with the properties and record
 * rows a server would send, and check what the panels make of them, extreme and malformed values
 * included.
 */
#include "client/app/GameLauncher.h"
#include "client/core/LanguageType.h"
#include "client/ui/lobby/HobbyPanel.h"
#include "client/ui/lobby/LoadingPanel.h"
#include "client/ui/lobby/LoginPanel.h"
#include "client/ui/lobby/PlayerInfoPanels.h"
#include "tests/support/ClientTest.h"

namespace tests {
namespace {

TEST(LobbyFigures, ShowTimesRatesAndShares)
{
    // Fractions are cut, not rounded, so 100% is not shown before loading is done. Values above 1
    // stay at 100%.
    const std::pair<float, std::string> progress[] = {
        {0, "0%"}, {0.999F, "99%"}, {1, "100%"}, {1.5F, "100%"}};
    for (const auto& [value, shown] : progress)
        EXPECT_EQ(LoadingPanel::ProgressText(value), shown) << value;

    // Whole seconds, cut down: 75.9 becomes 75, which is 1:15. At zero or below a plain 0 is
    // shown.
    const std::pair<float, std::string> countdowns[] = {{-1, "0"},       {0, "0"},      {5, "0:05"},
                                                        {75.9F, "1:15"}, {200, "3:20"}, {1800, "30:00"}};
    for (const auto& [seconds, shown] : countdowns)
        EXPECT_EQ(HobbyPanel::SwitchTime(seconds), shown) << seconds;

    // 3725 s is 3600 + 2 * 60 + 5. Larger units that are zero are left out, but the seconds remain
    // even at 0.
    const std::pair<float, std::string> spans[] = {
        {0, "0秒"}, {59, "59秒"}, {61, "1分1秒"}, {3725, "1时2分5秒"}};
    for (const auto& [seconds, shown] : spans)
        EXPECT_EQ(HobbyPanel::ConversionTime(seconds), shown) << seconds;

    // The games come first, then the wins. No games at all must not divide by zero, and has its
    // own text with one decimal.
    const std::tuple<int, int, std::string> rates[] = {
        {0, 0, "0.0%"}, {3, 1, "33.33%"}, {3, 2, "66.67%"}, {4, 4, "100.00%"}};
    for (const auto& [games, wins, shown] : rates)
        EXPECT_EQ(PlayerDataInfoPanel::WinRate(games, wins), shown) << games << " " << wins;

    // The input is in milliseconds: 3,725,999 is cut to 3725 s, that is 1 h, 2 min and 5 s.
    EXPECT_EQ(PlayerDataInfoPanel::PlayTime(3'725'999), "1:02:05");
    // Drops the last four digits, so 1234567 becomes 123 and an ID of four digits or fewer gives
    // no text.
    const std::pair<std::int64_t, std::string> ids[] = {{1234567, "123"}, {1234, ""}, {12345, "1"}, {7, ""}};
    for (const auto& [guid, shown] : ids)
        EXPECT_EQ(PlayerInfoPanel::ShortId(guid), shown) << guid;
}

TEST(LobbyFigures, TheDeviceLanguageChoosesTheStoredOne)
{
    // The two Chinese scripts have their own entries. Chinese without a script falls back to
    // English, as an unlisted language does.
    const std::pair<SystemLanguage, LanguageType> cases[] = {
        {SystemLanguage::ChineseSimplified, LanguageType::Chinese},
        {SystemLanguage::ChineseTraditional, LanguageType::TChinese},
        {SystemLanguage::Chinese, LanguageType::English},
        {SystemLanguage::Japanese, LanguageType::Japanese},
        {SystemLanguage::Arabic, LanguageType::Arabic},
        {SystemLanguage::German, LanguageType::German},
        {SystemLanguage::Other, LanguageType::English},
    };
    for (const auto& [device, stored] : cases)
        EXPECT_EQ(GameLauncher::LanguageOf(device), static_cast<int>(stored)) << LanguageName(device);
}

TEST(LobbyFigures, LoginInputsAreReadSafely)
{
    // Spaces are removed first, then the last six characters kept: " 12 34 56 78 " becomes
    // 12345678 and then 345678.
    const std::pair<std::string, std::string> passwords[] = {
        {"", ""}, {"a b c", "abc"}, {" 12 34 56 78 ", "345678"}};
    for (const auto& [device, password] : passwords)
        EXPECT_EQ(LoginPanel::GetPassword(device), password) << device;

    // The whole text must be a number, so "80x" is refused and not read as 80. 0 and numbers too
    // large for a 16-bit port are refused too.
    const std::pair<std::string, std::optional<int>> ports[] = {{"17777", 17777},
                                                                {"", std::nullopt},
                                                                {"80x", std::nullopt},
                                                                {"0", std::nullopt},
                                                                {"70000", std::nullopt}};
    for (const auto& [text, port] : ports)
        EXPECT_EQ(LoginPanel::ReadPort(text), port) << text;
}

class HeartsTest : public ClientTest {};

// The heart count comes from the server, and each heart is an object.
TEST_F(HeartsTest, TheServerCannotAskForMoreHeartsThanTheRowHolds)
{
    // 3 with a share of 0.5 gives 4.5, cut to 4. A negative count becomes 0. 1e30 does not fit an
    // int, and converting such a float is undefined, so the limit has to be applied before the
    // conversion.
    const std::tuple<int, int, float, int> cases[] = {{3, 0, 0.5F, 4},
                                                      {3, 1, 0, 4},
                                                      {-5, 0, 0, 0},
                                                      {1'000'000, 0, 0, PlayerInfoPanel::MaxHearts},
                                                      {1, 0, 1e30F, PlayerInfoPanel::MaxHearts}};
    for (const auto& [maxHp, add, mul, hearts] : cases) {
        KzNetObject player(1);
        player.SetProperty("MaxHP", Param(maxHp));
        player.SetProperty("MaxHPAdd", Param(add));
        player.SetProperty("MaxHPMul", Param(mul));
        EXPECT_EQ(PlayerInfoPanel::CaculateMaxHp(player), hearts) << maxHp << " " << add << " " << mul;
    }
}

TEST_F(HeartsTest, TheMailDotWaitsForUnreadLettersAndUntakenAttachments)
{
    constexpr std::string_view Gift = R"(<mail><obj cfg="1001" amount="2"/></mail>)";
    // Each case is the letters in row order: read flag, attachment taken, attachment.
    using Letter = std::tuple<int, int, std::string_view>;
    // One letter is enough to light the dot. A read letter lights it only with an attachment that
    // can be read, holds something and is not yet taken. A read flag of 2 keeps it dark even with
    // an untaken gift.
    const std::pair<std::vector<Letter>, bool> cases[] = {
        {{}, false},
        {{{0, 0, ""}}, true},
        {{{1, 0, Gift}}, true},
        {{{1, 1, Gift}}, false},
        {{{1, 0, ""}, {1, 0, "<mail/>"}, {1, 0, "not xml"}}, false},
        {{{2, 0, Gift}, {1, 1, Gift}}, false},
        {{{1, 1, Gift}, {0, 1, ""}}, true},
    };
    for (const auto& [letters, lit] : cases) {
        KzNetObject player(1);
        for (const auto& [read, taken, appendix] : letters) {
            // The current row count is the index of the next row, so the letters are appended in
            // order.
            const int row = player.GetRecordRowNum("RecvLetterRec");
            // The values go by column position: taken is the eighth, the attachment the ninth and
            // the read flag the eleventh. The others are fillers that keep these in place.
            player.AddRecordRow("RecvLetterRec", row,
                                {Param(std::int64_t{row}), Param(std::string("sender")), Param(0), Param(0),
                                 Param(0), Param(std::string("title")), Param(std::string("content")),
                                 Param(taken), Param(std::string(appendix)), Param(45000.0), Param(read)});
        }
        EXPECT_EQ(HobbyPanel::MailWaiting(player), lit) << letters.size();
    }
}

} // namespace
} // namespace tests
