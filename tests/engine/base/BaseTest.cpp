/*
 * Checks the base helpers one at a time: composite formatting, UTF-8, XML and JSON parsing, the
 * log file and rotations. The tests share no state and start no engine. The log test writes its
 * files in a folder of its own.
 */
#include "engine/base/CompositeFormat.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/base/Utf8.h"
#include "engine/base/Xml.h"
#include "tests/support/TestFolder.h"
#include "tests/support/Timing.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(CompositeFormat, FillsPadsAndRefuses)
{
    const std::string arguments[] = {"a", "汉字"};
    // The number after the comma is a width in characters, not bytes: 3 puts two spaces before
    // "a", and -3 puts one after the two Chinese characters. Doubled braces give a single one, and
    // plain strings ignore the key after the colon.
    const std::pair<const char*, const char*> good[] = {
        {"{1}{0}{0}", "汉字aa"}, {"[{0,3}][{1,-3}]", "[  a][汉字 ]"}, {"{{{0}}}", "{a}"}, {"{0:any}", "a"}};
    for (const auto& [format, text] : good)
        EXPECT_EQ(FormatComposite(format, arguments), text);
    // The last format is well formed, yet a width that large is refused rather than filled with
    // spaces.
    for (const char* format : {"{2}", "{", "a}", "{}", "{x}", "{-1}", "{0,}", "{0,999999999}"})
        EXPECT_THROW(FormatComposite(format, arguments), FormatError) << format;

    // Past the colon a comma belongs to the key and no longer starts a width.
    EXPECT_EQ(FormatComposite("{0:a,b}/", [](std::size_t, std::string_view key) { return std::string(key); }),
              "a,b/");
}

TEST(Utf8, CutsBetweenCharactersAndSurvivesMalformedBytes)
{
    const std::string text = "aé汉😀";
    EXPECT_EQ(Utf8::Encode(Utf8::Decode(text)), text);
    // The first three characters take one UTF-16 unit each and the emoji two, which makes 5. A cut
    // at 4 would fall inside the emoji, so it is dropped whole.
    EXPECT_EQ(Utf8::Length16(text), 5u);
    EXPECT_EQ(Utf8::Truncate16(text, 4), "aé汉");
    // The literal is split because the "a" would otherwise be read as another hex digit. Each
    // malformed byte gives one replacement character, and the "a" after the broken sequence is
    // kept.
    EXPECT_EQ(Utf8::Decode("\xE6\xB1"
                           "a\xC0\x80"),
              U"\uFFFD\uFFFDa\uFFFD\uFFFD");
}

TEST(Documents, KeepCommentsAndOrderAndRefuseEndlessNesting)
{
    const XmlNode document = ParseXml("<?xml version='1.0'?>\n<a> <!--note-->\n<b x='&lt;'>t</b> </a>");
    ASSERT_EQ(document.children.size(), 1u);
    // The blanks around the comment and after b are not kept as nodes, which leaves two children.
    ASSERT_EQ(document.Root().children.size(), 2u);
    EXPECT_EQ(document.Root().children[0].kind, XmlNode::Kind::Comment);
    EXPECT_EQ(document.Root().Child("b")->AttributeOr("x"), "<");
    // The declared entity is not resolved: its reference stays in the text as written.
    EXPECT_EQ(ParseXml("<!DOCTYPE a [<!ENTITY e SYSTEM 'file:///etc/passwd'>]><a>&e;</a>").InnerText(),
              "&e;");
    EXPECT_EQ(Json::Parse(R"({"z": 1, "a": [0.5, null]})").Dump(), R"({"z":1,"a":[0.5,null]})");

    // The tags are balanced, so the depth alone is the reason for the refusal.
    std::string deepXml;
    for (int i = 0; i < 50'000; ++i)
        deepXml += "<a>";
    for (int i = 0; i < 50'000; ++i)
        deepXml += "</a>";
    EXPECT_THROW(ParseXml(deepXml), XmlError);
    EXPECT_THROW(Json::Parse(std::string(50'000, '[') + std::string(50'000, ']')), DataError);
    EXPECT_EQ(Json::Parse(R"(["[[[{\"[", {"a": "\\"}])").AsArray().size(), 2u) << "brackets in texts";

    const auto parse = [](int count) {
        std::string objects = "[{}";
        for (int i = 1; i < count; ++i)
            objects += R"(, {"name": "n"})";
        ASSERT_EQ(std::ssize(Json::Parse(objects + "]").AsArray()), count);
    };
    // The input grows eightfold; a bound of 24 leaves room for noisy timing and still catches
    // quadratic growth.
    EXPECT_LT(tests::GrowthOfTime(parse, 10'000, 80'000), 24)
        << "8 for time in proportion, 64 for its square";
}

// So that the log of a run that crashed is still there after the next start.
TEST(LogFile, KeepsTheLastRunsLogBesideTheNewOne)
{
    const tests::TestFolder folder;
    const std::filesystem::path file = folder.Path() / "state/game.log",
                                old = folder.Path() / "state/game.old.log";
    // The sink lives for one pass, so each run has ended before the next one starts. The third
    // start puts the second log in the place of the first.
    for (const char* run : {"first run", "second run", "third run"}) {
        const LogSink sink = LogSink::ToFile(file, old);
        Log::Info("{}", run);
    }
    const std::string last = ReadFile(file).value(), before = ReadFile(old).value();
    EXPECT_NE(last.find("third run"), last.npos);
    EXPECT_EQ(last.find("second run"), last.npos);
    EXPECT_NE(before.find("second run"), before.npos);
    EXPECT_EQ(before.find("first run"), before.npos);
}

TEST(Math, RotationsAreLeftHandedWithPositivePitchLookingDown)
{
    EXPECT_LT(glm::distance(FromEuler({0, 90, 0}) * Axis::Forward, Axis::Right), 1e-5f);
    // Looking straight down, the yaw of 45 makes no difference to the direction.
    EXPECT_LT(glm::distance(FromEuler({90, 45, 0}) * Axis::Forward, -Axis::Up), 1e-5f);
    // Angles come back between 0 and 360, so a pitch of -20 returns as 340.
    EXPECT_LT(glm::distance(ToEuler(FromEuler({-20, 200, 10})), {340, 200, 10}), 1e-3f);
    EXPECT_LT(glm::distance(ToEuler(LookRotation({1, -1, 0})), {45, 90, 0}), 1e-3f);
    EXPECT_LT(glm::distance(LookRotation(Axis::Up) * Axis::Forward, Axis::Up), 1e-5f);
}

} // namespace
} // namespace engine
