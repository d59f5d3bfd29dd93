/*
 * Covers the small helpers for conversion, packing, durations, translated texts, config fields,
 * object trees and the camera ray. Pure conversions run as plain tests, while those that need
 * tables, settings or scene objects run on the client fixture. Several cases fix results that
 * callers may not expect, such as which input yields the caller's default and which yields zero or
 * an exception.
 */
#include "client/core/ConfigField.h"
#include "client/core/GameConvert.h"
#include "client/core/GameItemUtil.h"
#include "client/core/GameParamManager.h"
#include "client/core/GameTools.h"
#include "client/core/TransformUtil.h"
#include "client/core/TypeConvert.h"
#include "engine/render/Camera.h"
#include "tests/support/ClientTest.h"
#include "tests/support/Tables.h"

namespace tests {
namespace {

using namespace GameConvert;
using namespace std::chrono_literals;

using Utilities = ClientTest;

// The starting values differ from zero where it matters, so a field that was set to 0 can be told
// from one left alone.
struct Sample {
    bool flag = false;
    unsigned count = 7;
    Vec3 place{1};
    HIDESEEK_FIELDS(flag, count, place)
};

TEST(GameConvert, OnlyAMissingValueGivesTheDefault)
{
    // An empty string counts as missing and gives the default 7, but a Param holding an empty
    // string is a value and converts to 0, as does text that is not an integer.
    EXPECT_EQ(IntConvert("", 7), 7);
    EXPECT_EQ(IntConvert("1.5", 7), 0);
    EXPECT_EQ(IntConvert(Param::None, 7), 7);
    EXPECT_EQ(IntConvert(Param(""), 7), 0);
    EXPECT_EQ(IntConvert(Param(true), 7), 1);
    EXPECT_TRUE(BoolConvert("TRUE"));
    EXPECT_TRUE(BoolConvert(Param(1)));
    EXPECT_FALSE(BoolConvert("yes", true));
    EXPECT_EQ(Vector3Convert("1,2"), Vec3(0));
    EXPECT_EQ(ColorConvert("0,0,0"), Color::White);
    // The leading x is passed over, and ff, 80 and 00 become 255, 128 and 0.
    EXPECT_EQ(ColorConvertFor16("xff8000ab"), Color::FromBytes(255, 128, 0));
    EXPECT_THROW(ColorConvertFor16("#fff"), std::invalid_argument);
}

TEST(GameConvert, RoundsHalvesToEvenAndRefusesWhatDoesNotFit)
{
    EXPECT_EQ(IntConvert(2.5), 2);
    EXPECT_EQ(IntConvert(Param(3.5f)), 4);
    // The value rounds to 2147483648, one more than an int can hold, so it is refused and not
    // clamped.
    EXPECT_THROW(IntConvert(2147483647.5), std::out_of_range);
    EXPECT_THROW(IntConvert(std::int64_t{1} << 31), std::out_of_range);
    EXPECT_THROW(LongConvert(Param(UINT64_MAX)), std::out_of_range);
    EXPECT_THROW(LongConvert(std::nan("")), std::out_of_range);
}

TEST(TypeConvert, PacksTenthsWithASignBit)
{
    using namespace TypeConvert;
    // -1.25 becomes 12 tenths, and the top bit marks the sign: 32768 + 12 = 32780. Zero carries
    // that bit too, and reading back gives -1.2, since hundredths are lost.
    EXPECT_EQ(FLOAT_TO_WORD(-1.25f), 32780);
    EXPECT_EQ(FLOAT_TO_WORD(0), 32768);
    EXPECT_FLOAT_EQ(WORD_TO_FLOAT(32780), -1.2f);
    // A byte has seven bits for the tenths, so 130 is held at 127, which reads back as 12.7.
    EXPECT_FLOAT_EQ(BYTE_TO_FLOAT(FLOAT_TO_BYTE(13)), 12.7f);
    // Results come in steps of 100: 1.29 gives 1200, and 0.05 gives 100 and not 0.
    EXPECT_EQ(getServerTimeFormSecond(0.05f), 100);
    EXPECT_EQ(getServerTimeFormSecond(1.29f), 1200);
    // The low 32 bits come first and are read as signed, so FFFFFFFF prints as -1, followed by a
    // dash and the high part, 2.
    EXPECT_EQ(IdentToString(0x2'FFFF'FFFF), "[-1-2]");
}

TEST(GameItemUtil, WritesDurations)
{
    // Days appear only above 86400 seconds, so exactly one day is still written as 24 hours. Below
    // that, zero units after the first are written out; with days they are left out.
    const std::pair<double, std::string> cases[] = {
        {59, "59秒"},
        {1.5, "1.5秒"},
        {125, "2分5秒"},
        {5400, "1小时30分0秒"},
        {86400, "24小时0分0秒"},
        {86405, "1天5秒"},
        {90061, "1天1小时1分1秒"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(GameItemUtil::FormatSecondToString(seconds), text);
    EXPECT_EQ(GameItemUtil::FormatTimeSpanToString(24h + 5min), "1天5分");
    EXPECT_EQ(GameItemUtil::FormatTimeSpanToString(-5min), "");
}

TEST_F(Utilities, TextsFollowThePlayersLanguageOnceLoaded)
{
    GameParamManager::SetLanguage(LanguageType::Japanese);
    EXPECT_EQ(GameItemUtil::GetLanguage("offline"), " ");
    EXPECT_EQ(GameItemUtil::Translate("offline"), "offline");
    LoadTables();
    EXPECT_EQ(GameItemUtil::GetLanguage("offline"), "离线");
    EXPECT_EQ(GameItemUtil::Translate("offline"), "オフライン");
    EXPECT_EQ(GameItemUtil::Localize("offline"), "オフライン");
    // With no arguments the text is returned untouched, doubled brace included; formatting with
    // arguments turns the two braces into one.
    EXPECT_EQ(GameItemUtil::FormatStringByLanguage("{0}{{", {}), "{0}{{");
    EXPECT_EQ(GameItemUtil::FormatStringByLanguage("{1}{0}{{", {"a", "b"}), "ba{");
}

TEST_F(Utilities, FieldsAreSetFromTextAndBitsWrapAround)
{
    Sample sample;
    const std::vector<ConfigField> fields = FieldsOf(sample);
    GameTools::SetField(fields[0], "tRue");
    GameTools::SetField(fields[1], "-1");
    GameTools::SetField(fields[2], "2,2,2");
    // -1 does not fit an unsigned field, which becomes 0 and does not keep its 7. The vector keeps
    // its ones and an error is logged.
    EXPECT_EQ(std::tuple(sample.flag, sample.count, sample.place), std::tuple(true, 0u, Vec3(1)));
    EXPECT_EQ(m_log.TakeErrors("Unsupported config type vector"), 1);

    // The bit index wraps at the width of the number: 33 becomes bit 1 of a 32-bit value, which is
    // 2.
    EXPECT_EQ(GameTools::BitSet(0, 33), 2);
    EXPECT_EQ(GameTools::BitClear(std::int64_t{-1}, 63), INT64_MAX);
}

TEST_F(Utilities, TreesAreSearchedDepthFirst)
{
    Object& top = Object::Create("top");
    Object& arm = Object::Create("arm", &top);
    Object& deep = Object::Create("hand", &arm);
    Object& shallow = Object::Create("hand", &top);
    // The other hand lies nearer the top, but arm comes first among the children and its subtree
    // is searched before the next child.
    EXPECT_EQ(TransformUtil::Search(top, "hand").Get(), &deep);
    // Without a root to stop at, the path still leaves out the topmost object.
    EXPECT_EQ(TransformUtil::GetTransformPath(nullptr, deep), "arm/hand");
    EXPECT_EQ(TransformUtil::GetTransformPath(&arm, deep), "hand");

    TransformUtil::SetChildActive(top, 1, INT_MAX);
    EXPECT_FALSE(arm.IsActiveSelf());
    EXPECT_TRUE(shallow.IsActiveSelf());

    GameItemUtil::SetOrient(top.GetTransform(), 0);
    const Vec3 down = TransformUtil::GetQuaternion(top.GetTransform(), 45) * Axis::Forward;
    EXPECT_LT(AngleBetween(down, {1, -1, 0}), 0.1f);
}

TEST_F(Utilities, TheRayGoesFromTheMainCameraThroughTheMiddleOfTheScreen)
{
    // No object carries the main camera's tag yet, and the ray cannot be made without one.
    EXPECT_THROW(GetRay(), std::logic_error);
    Object& eye = Object::Create("eye");
    eye.SetTag(std::string(Camera::MainTag));
    eye.GetTransform().SetPosition({0, 2, -10});
    eye.GetTransform().SetRotation(FromEuler({30, 90, 0}));
    eye.AddComponent<Camera>();
    const Ray ray = GetRay();
    EXPECT_LT(AngleBetween(ray.direction, eye.GetTransform().Forward()), 0.5f);
    EXPECT_LT(glm::length(ray.origin - eye.GetTransform().Position()), 1.0f);
}

} // namespace
} // namespace tests
