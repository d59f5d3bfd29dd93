/*
 * Feeds hand-written MessagePack bytes to the table reader and compares the records that come out,
 * so the layout is checked without any writer. Parse gathers the rows of a whole table through a
 * RowSink, and RowOrder lists the field names in the order in which a row stores its items. Errors
 * in a table are looked for in the log, because ParseBinaryTable reports them there and keeps the
 * rows it has, while ReadFieldValue throws a DataError to its caller.
 */
#include "client/config/BinaryTable.h"

#include "client/config/AllLoaders.h"
#include "engine/base/Bytes.h"
#include "tests/support/TestLog.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace tests {
namespace {

using namespace client;
using namespace std::string_literals;
using namespace std::string_view_literals;
using testing::ElementsAre;

template <class Record>
std::vector<Record> Parse(std::string_view bytes)
{
    std::vector<Record> rows;
    ParseBinaryTable("sample", bytes,
                     RowSink::To<Record>([&](Record row) { rows.push_back(std::move(row)); }));
    return rows;
}

template <class Record>
std::string RowOrder()
{
    Record record;
    std::vector<std::string> names;
    for (const ConfigField& field : InRowOrder(FieldsOf(record)))
        names.push_back(field.name);
    return fmt::to_string(fmt::join(names, " "));
}

// The fields are listed from i down to a, but the bytes of a row run from a to i, so a reader that
// followed the declaration would put the items into the wrong fields.
struct Everything {
    std::optional<std::string> i;
    std::vector<Vec3> h;
    std::vector<std::string> g;
    Vec3 f{0};
    float e = 0;
    bool d = false;
    std::uint64_t c = 0;
    // Not zero, so that a nil item, which leaves the default, can be told from an item read as 0.
    int b = 7;
    std::string a;
    HIDESEEK_FIELDS(i, h, g, f, e, d, c, b, a)
};

struct Awkward {
    int aB, ab, a_b, a1, a;
    HIDESEEK_FIELDS(aB, ab, a_b, a1, a)
};

// Tables made elsewhere depend on these orders, which a plain comparison of bytes gets wrong.
TEST(BinaryTable, RowOrderIgnoresCase)
{
    // Comparing bytes would give a a1 aB a_b ab. The order wanted here puts the underscore before
    // digits and digits before letters, and lets case decide only between names that are otherwise
    // equal, lower case first.
    EXPECT_EQ(RowOrder<Awkward>(), "a a_b a1 ab aB");
    EXPECT_EQ(RowOrder<AchievementRewardCfg>(), "AchieveID AwardIcon Icon ID ItemList Name Num");
    EXPECT_EQ(RowOrder<AdvertVideo>(),
              "diamonds_base diamonds_inc interval_number interval_time RemoveAd_interval_time");
    EXPECT_EQ(RowOrder<BuyDiamondCfg>(), "AddNum Icon ID Name Num Price ProductId Size Type");
    EXPECT_EQ(RowOrder<FaceCfg>(), "flag ID Photo");
    EXPECT_EQ(RowOrder<LoadingImageCfg>(), "ID Images ImageType");
    EXPECT_EQ(RowOrder<platform_config>(), "channelName ID LoginType PlatformId");
    EXPECT_EQ(RowOrder<SysMsgCfg>(), "ID langage position showtype Type");
    EXPECT_EQ(
        RowOrder<SceneListCfg>(),
        "AssetPath BGM DropHeight IsCalled IsSendLocation LevelTask LockTask MainScene Map MapLine MapLock "
        "mapPostionlist MaxH MinH Name NextLockTask Portal ProtectLevel ReliveCount ReliveType sceneID "
        "SceneType showLanguage ShowPicture targetposlist TargetRange worldPostionlist ZhuScene");
}

TEST(BinaryTable, ReadsLiteralBytesOfEveryType)
{
    const TestLog log;
    // 0x92 opens a table of two rows and 0x99 a row of nine items. In the first, d1 fe 0c is the
    // 16-bit integer -500, and the vector mixes a small integer, a negative one and the double
    // 2.5. The suffix s keeps the zero bytes, which would end a plain C string.
    const auto rows = Parse<Everything>("\x92"
                                        "\x99\xa2hi\xd1\xfe\x0c\xcf\xff\xff\xff\xff\xff\xff\xff\xff\xc3"
                                        "\xca\x3f\x00\x00\x00\x93\x01\xff\xcb\x40\x04\x00\x00\x00\x00\x00\x00"
                                        "\x92\xa1x\xc0\x91\x93\x04\x05\x06\xa0"
                                        "\x99\xc0\xc0\xc0\xc0\xc0\xc0\x90\xc0\xc0"s);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].a, "hi");
    EXPECT_EQ(rows[0].b, -500);
    EXPECT_EQ(rows[0].c, UINT64_MAX);
    EXPECT_TRUE(rows[0].d);
    EXPECT_EQ(rows[0].e, 0.5f);
    EXPECT_EQ(rows[0].f, Vec3(1, -1, 2.5f));
    // The second item of this list is nil, and inside a list that becomes an empty text.
    EXPECT_THAT(rows[0].g, ElementsAre("x", ""));
    EXPECT_THAT(rows[0].h, ElementsAre(Vec3(4, 5, 6)));
    // An optional text tells the two apart: the empty text a0 gives "", the nil in the second row
    // gives nullopt.
    EXPECT_EQ(rows[0].i, "");

    // Nil leaves what the constructor made, not what the previous row had.
    EXPECT_EQ(rows[1].b, 7);
    EXPECT_FALSE(rows[1].d);
    EXPECT_TRUE(rows[1].h.empty());
    EXPECT_EQ(rows[1].i, std::nullopt);
}

TEST(BinaryTable, ABadRowEndsTheTableAndKeepsTheRowsBeforeIt)
{
    const std::string good = "\x92\xa1x\x01";
    // Each case follows a header for three rows and one good row. Where good is appended again, a
    // reader that went on after the mistake would return two rows, so a size of 1 shows that it
    // stopped. The cases with ff ff ff ff claim 4294967295 items or characters that the input does
    // not hold, and have to end as input that is too short.
    const std::pair<std::string, std::string> cases[] = {
        {"\x91\xa1x" + good, "1 items for 2 fields\nrow 2"},
        {"\x93\xa1x\x01\x02" + good, "3 items for 2 fields"},
        {"\x92\x05\x01" + good, "expected a text\nrow 2, field Content"},
        {"\x92\xa1x\xca\x3f\x00\x00\x00"s + good, "expected an integer"},
        {"\x92\xa1x\xce\x80\x00\x00\x00"s + good, "2147483648 does not fit"},
        {"\x92\xa1x\x80" + good, "not support Dictionary, int"},
        {"\x01" + good, "expected an array"},
        {"\x92\x91\x91\x91\x91", "nest too deeply"},
        {"\x92\xdd\xff\xff\xff\xff", "ends early"},
        {"\x92\xdb\xff\xff\xff\xffx", "ends early"},
        {"", "ends early"},
        {"\xc1", "not MessagePack"},
    };
    for (const auto& [rest, reason] : cases) {
        TestLog log;
        EXPECT_EQ(Parse<TestCfg>("\x93" + good + rest).size(), 1u) << reason;
        EXPECT_EQ(log.Count(reason), 1) << reason;
        EXPECT_EQ(log.TakeErrors("读取配置文件sample失败，请检查配置, \n"), 1) << reason;
    }
}

TEST(BinaryTable, ReadsOneValueAtATime)
{
    Everything record;
    const std::vector<ConfigField> fields = FieldsOf(record);
    std::string_view bytes = "\x93\x01\x02\x03\xa2hi\x05\x92";
    // The index counts in the order of HIDESEEK_FIELDS, not in row order, so 3 is f, 7 is b and 8
    // is a. Each read moves bytes past the value it took.
    ReadFieldValue(bytes, fields[3]);
    ReadFieldValue(bytes, fields[8]);
    EXPECT_EQ(std::tuple(record.f, record.a, bytes), std::tuple(Vec3(1, 2, 3), "hi", "\x05\x92"));
    // The next byte is the integer 5, which is no text. The failed read leaves bytes where it was,
    // as the following line still finds the 5.
    EXPECT_THROW(ReadFieldValue(bytes, fields[8]), DataError);
    ReadFieldValue(bytes, fields[7]);
    EXPECT_EQ(record.b, 5);
    for (std::string_view rest : {"\x92"sv, ""sv})
        EXPECT_THAT([&] { ReadFieldValue(rest, fields[7]); },
                    testing::ThrowsMessage<DataError>(testing::StrEq("Failed to read messagepack object")));
}

TEST(BinaryTable, EmptinessIsNoError)
{
    const TestLog log;
    // A table of zero rows and input of no bytes both give no rows. The count of 1 spans the two
    // calls, so just one of them logs the message.
    EXPECT_TRUE(Parse<TestCfg>("\x90").empty());
    EXPECT_TRUE(Parse<TestCfg>("").empty());
    EXPECT_EQ(log.Count("读取配置文件sample为空，请检查配置..."), 1);
}

} // namespace
} // namespace tests
