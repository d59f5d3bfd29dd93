#include "standin/Player.h"
#include "tests/support/TestLog.h"
#include "tests/support/TestServer.h"

#include <gtest/gtest.h>

namespace tests {
namespace {

constexpr std::string_view Hats = "HeadDecorationRec";
constexpr int Bunny = 8002;
constexpr int Crown = 8003;

class ShopTopicTest : public testing::Test {
protected:
    standin::Player& Ann() { return m_server.PlayerNamed("ann"); }

    int Cell(int id, int column)
    {
        const int row = Ann().FindRow(Hats, 0, id);
        return row < 0 ? -1 : Ann().Cell(Hats, row, column).GetInt();
    }

    // The toasts that ann was sent since the last call.
    std::vector<std::string> Toasts()
    {
        std::vector<std::string> keys;
        for (const CustomParam& message : m_ann.Take(SERVER_CUSTOMMSG_SYSINFO))
            keys.push_back(message.GetValueToString(2));
        return keys;
    }

    TestLog m_log;
    ManualClock m_clock;
    TestServer m_server{m_clock};
    ScriptedClient& m_ann = m_server.Join("ann");
};

// The client shows only changes of cells, so every item has its row from the first login, and buying and
// wearing change cells; the shop checks the price itself.
TEST_F(ShopTopicTest, BuyingAndWearingChangeTheRowsThatAreThere)
{
    const std::size_t rows = Ann().Rows(Hats).size();
    ASSERT_EQ(rows, 4u);
    EXPECT_EQ(Cell(8000, 2), 1) << "the first of a category is worn";
    EXPECT_EQ(Cell(Bunny, 1), 0);
    Toasts();

    struct Case {
        const char* what;
        CLIENT_CUSTOM_MESSAGE_ENUM message;
        int id;
        std::vector<std::string> toasts;
        int bought, worn;
    };
    const Case cases[] = {
        {"wearing what is not owned",
         CLIENT_CUSTOMMSG_HEAD_DECORATION_PUTON,
         Bunny,
         {"shop_not_owned"},
         0,
         0},
        {"a price in diamonds beyond the purse",
         CLIENT_CUSTOMMSG_HEAD_DECORATION_BUY,
         Crown,
         {"noenoughdiamond"},
         -2,
         0},
        {"buying for gold", CLIENT_CUSTOMMSG_HEAD_DECORATION_BUY, Bunny, {}, 1, 0},
        {"buying it again", CLIENT_CUSTOMMSG_HEAD_DECORATION_BUY, Bunny, {}, 1, 0},
        {"wearing it", CLIENT_CUSTOMMSG_HEAD_DECORATION_PUTON, Bunny, {}, 1, 1},
        {"an item that is not for sale",
         CLIENT_CUSTOMMSG_HEAD_DECORATION_BUY,
         1234,
         {"shop_not_for_sale"},
         -1,
         -1},
    };
    int gold = Ann().Int("GoldCoin");
    for (const Case& c : cases) {
        m_ann.Send(c.message, c.id);
        m_server.Settle();
        EXPECT_EQ(Toasts(), c.toasts) << c.what;
        if (c.bought == -2)
            EXPECT_EQ(Cell(c.id, 1), 0) << c.what;
        else if (c.bought == 1)
            EXPECT_GT(Cell(c.id, 1), 0) << c.what;
        else
            EXPECT_EQ(Cell(c.id, 1), c.bought) << c.what;
        EXPECT_EQ(Cell(c.id, 2), c.worn) << c.what;
        EXPECT_EQ(Ann().Rows(Hats).size(), rows) << c.what;
    }
    EXPECT_EQ(Ann().Int("GoldCoin"), gold - 500) << "one purchase, paid once";
    EXPECT_EQ(Cell(8000, 2), 0) << "what was worn before comes off";
    EXPECT_EQ(Ann().Text("HeadDecoration"), "Head_Bunny");
}

// A role wears the outfit of the model it was made with. One saved before that rule wears the first outfit
// and does not own its own; at its next login it is given its own and wears it, and a later choice stands.
TEST_F(ShopTopicTest, ARoleWearsTheOutfitOfItsModel)
{
    constexpr std::string_view Skins = "SkinRec";
    const auto skin = [&](int id, int column) {
        return Ann().Cell(Skins, Ann().FindRow(Skins, 0, id), column).GetInt();
    };
    constexpr int PoliceMan = 1001, PoliceWoman = 1002;
    EXPECT_EQ(skin(PoliceMan, 2), 1);
    EXPECT_EQ(Ann().Text("ModelName"), "Role_PoliceMan");
    EXPECT_EQ(skin(PoliceWoman, 1), 0);

    Ann().Set("RoleKey", 2);
    ScriptedClient& again = m_server.Join("ann");
    EXPECT_GT(skin(PoliceWoman, 1), 0);
    EXPECT_EQ(skin(PoliceWoman, 2), 1);
    EXPECT_EQ(skin(PoliceMan, 2), 0);
    EXPECT_EQ(Ann().Text("ModelName"), "Role_PoliceWoman");

    again.Send(CLIENT_CUSTOMMSG_SKIN_PUTON, PoliceMan);
    m_server.Settle();
    m_server.Join("ann");
    EXPECT_EQ(skin(PoliceMan, 2), 1);
    EXPECT_EQ(skin(PoliceWoman, 2), 0);
    EXPECT_EQ(Ann().Text("ModelName"), "Role_PoliceMan");
}

// What every role is given is no purchase: on a real day's clock a new role has bought nothing, and the
// achievement for purchases counts the bunny ears once they are bought.
TEST_F(ShopTopicTest, WhatARoleIsGivenCountsAsNoPurchase)
{
    (*m_server).SetNow(1798633800000);
    ScriptedClient& bea = m_server.Join("bea");
    const auto purchases = [&] {
        constexpr std::string_view Achievements = "AchievementRec";
        constexpr int Purchases = 4;
        const standin::Player& player = m_server.PlayerNamed("bea");
        return player.Cell(Achievements, player.FindRow(Achievements, 0, Purchases), 2).GetInt();
    };
    EXPECT_EQ(purchases(), 0);
    const standin::Player& player = m_server.PlayerNamed("bea");
    EXPECT_GT(player.Cell(Hats, player.FindRow(Hats, 0, 8000), 1).GetInt(), 0) << "the first hat is owned";

    bea.Send(CLIENT_CUSTOMMSG_HEAD_DECORATION_BUY, Bunny);
    m_server.Settle();
    m_server.Join("bea");
    EXPECT_EQ(purchases(), 1);
}

} // namespace
} // namespace tests
