/*
 * Registers and calculates formulas given as text, first on numbers passed by name and then on the
 * properties of net objects. Each test keeps one FormulaParserManager, so what an earlier call
 * registered or remembered is still there for the later ones.
 */
#include "client/config/FormulaParserManager.h"
#include "client/net/KzNetObject.h"
#include "tests/support/ClientTest.h"

namespace tests {
namespace {

TEST(Formula, Evaluates)
{
    // An empty pair of parentheses holds nothing, but is no mistake beside a value.
    const std::pair<std::string, float> cases[] = {
        {"2+3*4", 14}, {"(2+3)*4", 20}, {"2^3^2", 512}, {"2*3^2", 18},  {"8/0", 0},       {"7-2-1", 4},
        {"8/2/2", 2},  {"-(2+3)", 1},   {"--3", 3},     {"2*-3", -6},   {"2--3", 5},      {".5+1.", 1.5f},
        {"-2^2", 4},   {"R[1,2]+1", 1}, {"L[]+12", 12}, {"P1+P)+1", 1}, {"-@a*#b_2", -6}, {"$none+1", 1},
        {"2()", 2},    {"-()3", -3},    {"(2)()*2", 4},
    };
    FormulaParserManager formulas;
    for (const auto& [formula, value] : cases) {
        EXPECT_TRUE(formulas.RegistFormula(formula)) << formula;
        EXPECT_FLOAT_EQ(formulas.CalcFormula({{"a", 2}, {"b_2", 3}}, formula), value) << formula;
        // False also means that the formula is already registered, so the test of malformed
        // formulas checks the calculated value as well.
        EXPECT_FALSE(formulas.RegistFormula(formula)) << formula;
    }
}

TEST(Formula, RejectsWhatIsMalformedOrTooLong)
{
    FormulaParserManager formulas;
    std::string longest = "1";
    // One character plus 127 times "+1" makes 255 characters and the sum 128. One more character
    // is refused below, and so is a single number of 65 digits, though it is far shorter than 255.
    while (longest.size() < 255)
        longest += "+1";
    EXPECT_EQ(formulas.CalcFormula(longest), 128);

    const std::vector<std::string> invalid = {"",        "1..2",  "2 + 3",       "2+",
                                              "*2",      "(2+3",  "2+3)",        "()",
                                              "(())",    "2+()",  "&abc+1",      "R[1]",
                                              "R[1,2+3", "P",     "@1",          "2@a",
                                              "2(3)",    "(2+)3", longest + "0", std::string(65, '1')};
    for (const std::string& formula : invalid) {
        EXPECT_FALSE(formulas.RegistFormula(formula)) << formula;
        EXPECT_EQ(formulas.CalcFormula(formula), 0) << formula;
    }
}

using FormulaOfObjects = ClientTest;

TEST_F(FormulaOfObjects, ThePrefixChoosesTheObjectWhichIsRemembered)
{
    const auto withLevel = [](int level) {
        auto object = std::make_shared<KzNetObject>();
        object->SetPropInt("Level", level);
        return object;
    };
    auto self = withLevel(1), skill = withLevel(20), target = withLevel(300);
    const std::string sum = "@Level+#Level+$Level+%Level";
    FormulaParserManager formulas;
    // Only @ has an object yet, and the other three terms count as 0.
    EXPECT_EQ(formulas.CalcFormula(self.get(), sum), 1);
    // The last object is null, yet the sum is 1 + 20 + 300 + 300: both $ and % read the level that
    // only the target holds.
    EXPECT_EQ(formulas.CalcSkillFormula(self.get(), skill.get(), target.get(), nullptr, sum), 621);
    EXPECT_EQ(formulas.CalcFormula(nullptr, sum), 0);
    // Destroys the target, since this is its only owner. The remembered skill still counts, giving
    // 1 + 20, and both terms of 300 drop out.
    target.reset();
    EXPECT_EQ(formulas.CalcFormula(self.get(), sum), 21);

    // A missing property is logged and counts as 0, so the rest of the formula is still
    // calculated.
    EXPECT_EQ(formulas.CalcFormula(self.get(), "@Luck+1"), 1);
    EXPECT_EQ(m_log.TakeErrors("NetObject does not have property Luck"), 1);
}

} // namespace
} // namespace tests
