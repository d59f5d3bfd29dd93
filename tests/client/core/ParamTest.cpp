/*
 * Checks the tagged value Param and CustomParam, the pooled list that carries such values between
 * callers. Values are added with a tag taken from their C++ type, then read by index or through a
 * cursor that moves on with each read. Lists go back to a shared pool when their Pooled owner
 * ends, so the pool's state carries over from one statement to the next.
 */
#include "client/core/CustomParam.h"
#include "tests/support/TestLog.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace client {
namespace {

TEST(Param, EqualityGoesByKindOfValue)
{
    // Integers compare across width and sign, and float with double, but bool, integer and
    // floating point do not mix. A null text equals an empty one, while None does not even equal
    // itself.
    const struct {
        Param a, b;
        bool equal;
    } cases[] = {
        {Param(5), Param(std::uint64_t{5}), true},
        {Param(std::uint8_t{5}), Param(std::int64_t{5}), true},
        {Param(0.5f), Param(0.5), true},
        {Param("a"), Param(std::string("a")), true},
        {Param(""), Param(static_cast<const char*>(nullptr)), true},
        {Param::MakeForObject(nullptr), Param::MakeForObject(nullptr), true},
        {Param(true), Param(1), false},
        {Param(1), Param(1.0), false},
        {Param("a"), Param("A"), false},
        {Param::None, Param::None, false},
    };
    for (const auto& [a, b, equal] : cases)
        EXPECT_EQ(a == b, equal) << a.ToString() << " and " << b.ToString();
}

TEST(Param, ReadersConvertNumbersAndNeverParseText)
{
    // Integers wrap on narrowing: 300 - 256 = 44. Floating values are cut towards zero, held at
    // the limits of the target type, and NaN reads as 0.
    EXPECT_EQ(Param(300).GetUInt8(), 44);
    EXPECT_EQ(Param(-2.9).GetInt(), -2);
    EXPECT_EQ(Param(1e30).GetInt(), std::numeric_limits<int>::max());
    EXPECT_EQ(Param(std::nan("")).GetLong(), 0);
    EXPECT_EQ(Param(~std::uint64_t{0}).ToString(), "-1");
    EXPECT_EQ(Param("12").GetInt(), 0);
    EXPECT_EQ(Param(12).GetString(), "");
    // A value made for float is printed with float precision; widened to double it would show more
    // digits than 0.1.
    EXPECT_EQ(Param::MakeForFloat(0.1f).GetFloat(), 0.1f);
    EXPECT_EQ(Param::MakeForFloat(0.1f).ToString(), "0.1");
}

TEST(CustomParam, TagsFollowTheTypeAndReadingPastTheEndGivesNothing)
{
    enum class Command { Leave = 3 };
    // An enum is stored as INT32 and a plain 0.5f as DOUBLE; AddObject below keeps the FLOAT tag.
    const Pooled<CustomParam> list = CustomParam::Of(Command::Leave, std::int64_t{7}, 0.5f, "text", true);
    list->AddObject(0.5f);

    std::vector<ParamType> tags;
    std::ranges::transform(*list, std::back_inserter(tags), &Param::Type);
    using enum ParamType;
    EXPECT_THAT(tags, testing::ElementsAre(INT32, INT64, DOUBLE, STRING, BOOL, FLOAT));

    // Index 5 is the last value. Reading it moves the cursor to 6, and the read past the end gives
    // 0 but still moves it to 7.
    list->SetPosition(5);
    EXPECT_EQ(list->ReadNextFloat(), 0.5f);
    EXPECT_EQ(list->ReadNextInt32(), 0);
    EXPECT_EQ(list->Position(), 7);
    EXPECT_EQ(list->GetString(-1), "");
    // Removing two from index 5 would need index 6 as well; the call throws and the list keeps its
    // six values.
    EXPECT_THROW(list->Remove(5, 2), std::out_of_range);
    EXPECT_EQ(list->Count(), 6);
}

TEST(CustomParam, ReadingIntoFieldsFollowsEachFieldsTypeAndLeavesNothingStale)
{
    const Pooled<CustomParam> list = CustomParam::Of("Ann", std::int64_t{1} << 40, 12, 2.5);
    std::string name;
    std::int64_t guid = 0;
    int level = 0;
    double seen = 0;
    std::string missingText = "old";
    int missingNumber = 9;
    // Four values meet six fields: the last two are overwritten with an empty text and 0, and the
    // cursor still ends at 6.
    list->ReadNextInto(name, guid, level, seen, missingText, missingNumber);
    EXPECT_EQ(name, "Ann");
    EXPECT_EQ(guid, std::int64_t{1} << 40);
    EXPECT_EQ(level, 12);
    EXPECT_EQ(seen, 2.5);
    EXPECT_EQ(missingText, "");
    EXPECT_EQ(missingNumber, 0);
    EXPECT_EQ(list->Position(), 6);
}

TEST(CustomParam, ObjectsAreFoundByTypeAndOnlyWhileTheyLive)
{
    struct Entity : Tracked {};
    struct Player : Entity {};
    auto player = std::make_unique<Player>();
    int borrowed = 0;
    const Pooled<CustomParam> list = CustomParam::Of(player.get(), ObjectRef::Borrow(borrowed));

    EXPECT_EQ(list->GetObject<Entity>(0), player.get());
    EXPECT_EQ(list->GetObject<int>(1), &borrowed);
    EXPECT_EQ(list->GetObject<float>(1), nullptr);
    player.reset();
    EXPECT_TRUE(list->GetParam(0).IsNull());
}

TEST(CustomParam, ThePoolReusesListsAndDropsThoseBeyondItsCap)
{
    tests::TestLog log;
    // The owner is a temporary, so the list is back in the pool when this statement ends; the
    // pointer serves just to compare addresses.
    const CustomParam* given = CustomParam::Of(1, 2).get();
    EXPECT_EQ(CustomParam::Get().get(), given);
    EXPECT_EQ(CustomParam::Get()->Count(), 0);

    // Holding more lists at once than the pool can keep empties it first. On clear, the returns up
    // to the cap are kept and the other 10,001 are dropped, with one log line apiece but a single
    // error.
    std::vector<Pooled<CustomParam>> lists(CustomParam::MaxPoolCount + 10'001);
    std::ranges::generate(lists, &CustomParam::Get);
    lists.clear();
    EXPECT_EQ(CustomParam::PoolCount(), CustomParam::MaxPoolCount);
    EXPECT_EQ(log.Count("huishou"), 10'001);
    EXPECT_EQ(log.TakeErrors("CustomParam Pool Warnning"), 1);
}

} // namespace
} // namespace client
