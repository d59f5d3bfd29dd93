/*
 * Feeds a player's health properties to the panel and checks the whole number of hearts it gives,
 * extremes included.
 */
#include "client/ui/match/ModelTopPanel.h"

#include "tests/support/ClientTest.h"

#include <limits>

namespace tests {
namespace {

class ModelTopPanelTest : public ClientTest {};

TEST_F(ModelTopPanelTest, TheHeartsOfAPlayerAreTruncatedAndBounded)
{
    struct Case {
        float mul;
        int base, bonus;
        int hearts;
    };
    // With base 3 and multiplier 0.5, 3 * 1.5 = 4.5 is cut to 4; -2 gives 3 * -1 = -3, so there is
    // no floor at zero. A result beyond int stops at its maximum and NaN becomes 0, since
    // converting either directly would be undefined.
    for (const auto& [mul, base, bonus, hearts] : std::vector<Case>{
             {0, 3, 0, 3},
             {0.5f, 3, 0, 4},
             {0.5f, 2, 1, 4},
             {-2, 3, 0, -3},
             {std::numeric_limits<float>::max(), 1, 0, std::numeric_limits<int>::max()},
             {std::numeric_limits<float>::quiet_NaN(), 1, 0, 0},
         }) {
        KzNetObject player(1, 0);
        player.SetPropFloat("MaxHPMul", mul);
        player.SetPropInt("MaxHP", base);
        player.SetPropInt("MaxHPAdd", bonus);
        EXPECT_EQ(ModelTopPanel::CaculateMaxHp(player), hearts) << mul << " " << base << " " << bonus;
    }
}

} // namespace
} // namespace tests
