/*
 * Checks the readers that turn mail XML, guild XML and wire records into plain structs, the
 * helpers that format ids and times, and the step that keeps a friend list in line with its
 * record. Malformed input is expected to give defaults, skipped entries or an empty result, with a
 * line in the log where a case names one. The friend test reads the list first and then applies
 * one change to it.
 */
#include "client/net/KzNetObject.h"
#include "client/ui/social/E_Letter.h"
#include "client/ui/social/FreindInfo.h"
#include "client/ui/social/FriendInfoPanel.h"
#include "client/ui/social/GuildInfo.h"
#include "client/ui/social/ReportChatPanel.h"
#include "engine/base/Xml.h"
#include "tests/support/TestLog.h"

#include <gtest/gtest.h>

namespace tests {
namespace {

using namespace client;

struct ItemsCase {
    const char* document;
    std::vector<std::pair<int, int>> items;
    // A line that says why something was passed over.
    const char* warning = nullptr;
};

TEST(LetterTest, AttachmentsGiveTheirItemsAndSkipWhatIsNotOne)
{
    // A document that is cut off gives nothing, even though its first obj is whole, while a bad
    // number costs just the obj that holds it: "one" is passed over and 3,4 is kept. A root other
    // than mail gives no items.
    const ItemsCase cases[] = {
        {R"(<mail><obj cfg="1001" amount="2"/></mail>)", {{1001, 2}}},
        {R"(<mail><obj cfg="1" amount="5"/><!-- a note --><obj cfg="2" amount="7"/></mail>)",
         {{1, 5}, {2, 7}}},
        {"", {}},
        {"<mail/>", {}},
        {R"(<box><obj cfg="1" amount="1"/></box>)", {}},
        {R"(<mail><obj cfg="1" amount="1"/>)", {}, "cannot be read"},
        {R"(<mail><obj cfg="one" amount="1"/><obj cfg="3" amount="4"/></mail>)", {{3, 4}}, "no number"},
    };
    for (const ItemsCase& test : cases) {
        const TestLog log;
        std::vector<std::pair<int, int>> items;
        for (const MailItem& item : E_Letter::ItemsOf(test.document))
            items.emplace_back(item.id, item.num);
        EXPECT_EQ(items, test.items) << test.document;
        EXPECT_EQ(E_Letter::HasAccessory(test.document), !test.items.empty()) << test.document;
        if (test.warning) {
            // Both calls above get the same document and either may log, so the count has a lower
            // bound and no exact value.
            EXPECT_GE(log.Count(test.warning), 1) << test.document;
        }
    }
}

TEST(GuildDocumentsTest, TheFirstBandThatHoldsTheWeekGivesTheStars)
{
    // The second and third bands overlap from 200 to 299, so the order of the elements decides:
    // 250 gets 2 stars from the earlier band.
    const XmlNode document = ParseXml(R"(<bands>
        <band Active="0~99" GuildStar="1" GoldAddPercent="0"/>
        <band Active="100~299" GuildStar="2" GoldAddPercent="2"/>
        <band Active="200~500" GuildStar="3" GoldAddPercent="5"/>
    </bands>)");
    const std::vector<GuildActiveInfo> bands = GuildDocuments::ReadActive(document);
    ASSERT_EQ(bands.size(), 3U);
    EXPECT_EQ(bands[2].ActiveMin, 200);
    EXPECT_EQ(bands[2].ActiveMax, 500);
    // Both ends belong to a band, as 99, 100 and 500 show. A week in no band, such as 501 or -1,
    // gives a band of zeros and no error.
    const std::pair<int, int> cases[] = {{0, 1},   {99, 1},  {100, 2}, {250, 2},
                                         {300, 3}, {500, 3}, {501, 0}, {-1, 0}};
    for (const auto& [weekly, stars] : cases)
        EXPECT_EQ(GuildDocuments::BandOf(bands, weekly).GuildStar, stars) << weekly;
    EXPECT_EQ(GuildDocuments::BandOf(bands, 501).GoldAddPercent, 0);
}

TEST(GuildDocumentsTest, ANumberThatIsNoneReadsAsZeroAndIsLogged)
{
    const TestLog log;
    const XmlNode levels =
        ParseXml(R"(<levels><level Level="1" UpgradeCost="thirty" MaxMember="20"/></levels>)");
    const std::vector<GuildLevelInfo> read = GuildDocuments::ReadLevels(levels);
    ASSERT_EQ(read.size(), 1U);
    EXPECT_EQ(read[0].UpgradeCost, 0);
    EXPECT_EQ(read[0].MaxMember, 20);
    EXPECT_EQ(log.Count("thirty"), 1);
    // LevelOf points into the vector it was given, so the result is valid only while that vector
    // lives and does not reallocate. A level that is absent gives null.
    EXPECT_EQ(GuildDocuments::LevelOf(read, 1), &read[0]);
    EXPECT_EQ(GuildDocuments::LevelOf(read, 2), nullptr);

    const XmlNode need = ParseXml(R"(<guild><config NeedCapital="50" SignInActiveValue="10"/></guild>)");
    EXPECT_EQ(GuildDocuments::ReadNeed(need).NeedCapital, 50);
    EXPECT_EQ(GuildDocuments::ReadNeed(need).SignInActiveValue, "10");
    EXPECT_EQ(GuildDocuments::ReadNeed(ParseXml("<guild/>")).NeedCapital, 0);
}

TEST(GuildInfoTest, RecordsReadInWireOrderAndAShortRunLeavesTheRestEmpty)
{
    CustomParam guild;
    // Values are taken by position, so this order is the contract: 4, 120, 10 and 1 are the tenth
    // to thirteenth and land in grade, weekly, daily and is_join_direct.
    guild.AddList(std::vector<Param>{Param("Moles"), Param(std::int64_t{7}), Param("guild_icon_1"), Param(2),
                                     Param(3), Param(25), Param("Gilda"), Param("Gilda"), Param("We dig"),
                                     Param(4), Param(120), Param(10), Param(1)});
    const GuildInfo info = GuildInfo::Read(guild);
    EXPECT_EQ(info.guildname, "Moles");
    EXPECT_EQ(info.guildrguid, 7);
    EXPECT_EQ(info.grade, 4);
    EXPECT_EQ(info.weekly, 120);
    EXPECT_EQ(info.daily, 10);
    EXPECT_EQ(info.is_join_direct, 1);

    CustomParam applicant;
    // The run ends after three values; fields that come later must stay zero or empty.
    applicant.AddList(std::vector<Param>{Param("Ivy"), Param(std::int64_t{500001}), Param(9)});
    const ApplyInfo partial = ApplyInfo::Read(applicant);
    EXPECT_EQ(partial.name, "Ivy");
    EXPECT_EQ(partial.level, 9);
    EXPECT_EQ(partial.rolekey, 0);
    EXPECT_EQ(partial.icon, "");
}

TEST(SocialTextTest, IdsTimesAndReasons)
{
    // An id of more than four digits loses its last four: 123456789 gives 12345, and 12345 gives
    // 1. Shorter ids are shown whole.
    const std::pair<std::int64_t, const char*> ids[] = {
        {123456789, "ID:12345"}, {1234, "ID:1234"}, {12345, "ID:1"}, {7, "ID:7"}};
    for (const auto& [rguid, shown] : ids)
        EXPECT_EQ(ShownId(rguid), shown) << rguid;

    // 3,723,000 ms are 3723 s, or 1 h 2 min 3 s. Parts of a second are cut, a negative time counts
    // as zero, and hours run on past 24.
    const std::pair<std::int64_t, const char*> times[] = {{3'723'000, "1:02:03"},
                                                          {0, "0:00:00"},
                                                          {59'999, "0:00:59"},
                                                          {-5, "0:00:00"},
                                                          {90'000'000, "25:00:00"}};
    for (const auto& [milliseconds, shown] : times)
        EXPECT_EQ(FriendInfoPanel::PlayTime(milliseconds), shown) << milliseconds;

    // The report's numbers, which differ from the guild's positions of the same names.
    const std::pair<const char*, std::optional<ReportType>> reasons[] = {{"caption", report_speech_violation},
                                                                         {"member", report_nickname_nickname},
                                                                         {"vice-caption", report_use_plugin},
                                                                         {"elite", report_use_bug},
                                                                         {"Text", std::nullopt}};
    for (const auto& [name, reason] : reasons)
        EXPECT_EQ(ReportChatPanel::ReasonOf(name), reason) << name;
}

// The record holds Ann, Bob and Cai; the list follows them by their ids, whatever the rows say.
TEST(FriendRecordTest, ChangesFindTheirFriendsByIdAndFallBackOnThePosition)
{
    using Change = KzNetobjectRecordChangeTypes;
    using Kind = FriendListChange::Kind;
    const auto row = [](const char* name, std::int64_t id, int level) {
        return RecordRow{Param(std::string(name)), Param::MakeForInt64(id), Param(level)};
    };
    struct Case {
        Change change;
        int row;
        RecordRow old;
        Kind kind;
        int index;
        const char* name;
    };
    // The id in the old values comes first: Bob's 2 is found at index 1 though row 0 is named, and
    // Dan's unknown 9 removes nobody. Without old values the row is used, so 2 removes Cai and 7
    // does nothing. AddRow appends row 2 at index 3 although Cai is already listed, and Clear
    // leaves the list's size unchanged.
    const Case cases[] = {
        // Row 0 is named, but the removed values are Bob's.
        {Change::RemoveRow, 0, row("Bob", 2, 5), Kind::Removed, 1, "Bob"},
        {Change::RemoveRow, 2, {}, Kind::Removed, 2, "Cai"},
        {Change::RemoveRow, 0, row("Dan", 9, 1), Kind::None, -1, ""},
        {Change::RemoveRow, 7, {}, Kind::None, -1, ""},
        {Change::SetValue, 1, {}, Kind::Changed, 1, "Bob"},
        {Change::SetValue, 5, {}, Kind::None, -1, ""},
        {Change::AddRow, 2, {}, Kind::Added, 3, "Cai"},
        {Change::Clear, 0, {}, Kind::None, -1, ""},
    };
    for (const Case& c : cases) {
        KzNetObject player;
        player.AddRecordRow(FreindInfo::friend_rec, 0, row("Ann", 1, 3));
        player.AddRecordRow(FreindInfo::friend_rec, 1, row("Bob", 2, 8));
        player.AddRecordRow(FreindInfo::friend_rec, 2, row("Cai", 3, 4));
        std::vector<FreindInfo> list = FreindInfo::ReadAll(&player);
        // Set after ReadAll, so the list still says 8 for Bob and the applied change has to bring
        // the 11.
        if (c.change == Change::SetValue)
            player.SetRecordValue(FreindInfo::friend_rec, 1, 2, Param(11));
        const std::size_t before = list.size();
        const FriendListChange applied = ApplyFriendRecordChange(list, &player, c.change, c.row, c.old);
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.change) << " at " << c.row);
        EXPECT_EQ(applied.kind, c.kind);
        EXPECT_EQ(applied.index, c.index);
        // A removed friend is still described in applied.info, although the entry has left the
        // list by now.
        EXPECT_EQ(applied.info.name, c.name);
        const std::size_t expected = before + (c.kind == Kind::Added) - (c.kind == Kind::Removed);
        EXPECT_EQ(list.size(), expected);
        if (c.kind == Kind::Changed) {
            EXPECT_EQ(list[static_cast<std::size_t>(c.index)].level, 11);
        }
    }
}

} // namespace
} // namespace tests
