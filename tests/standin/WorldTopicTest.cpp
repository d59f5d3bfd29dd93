/*
 * Checks what the server tells clients about the players in a scene: the properties a player
 * arrives with, the moves passed on to others, and the effects of console commands. Each test
 * starts with ann and bob freshly joined, and calls Meet when they have to see each other. The
 * server works through requests in Settle, so it stands between sending something and checking the
 * result.
 */
#include "standin/Player.h"
#include "standin/Stage.h"
#include "tests/support/Maps.h"
#include "tests/support/TestLog.h"
#include "tests/support/TestServer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tests {
namespace {

using testing::ElementsAre;

class WorldTopicTest : public testing::Test {
protected:
    // Both in one office.
    void Meet()
    {
        const std::shared_ptr<standin::Stage> office = m_server->NewStage(Office);
        office->Add(m_server.PlayerNamed("ann"));
        office->Add(m_server.PlayerNamed("bob"));
        m_server.Settle();
    }

    static std::vector<std::string> Texts(const std::vector<CustomParam>& messages)
    {
        std::vector<std::string> texts;
        for (const CustomParam& message : messages) {
            std::string text;
            // Joining the values with blanks lets a whole message compare as one string: 3, 1.5
            // and true read "3 1.5 1".
            for (int i = 0; i < message.Count(); ++i)
                text += (i > 0 ? " " : "") + message.GetValueToString(i);
            texts.push_back(text);
        }
        return texts;
    }

    TestLog m_log;
    // Members are built in this order: the server takes the clock and the clients come from the
    // server, so none may move above what it uses.
    ManualClock m_clock;
    TestServer m_server{m_clock};
    ScriptedClient& m_ann = m_server.Join("ann");
    ScriptedClient& m_bob = m_server.Join("bob");
};

// The client makes an entity of what it is told first, so all of this must come with the object.
TEST_F(WorldTopicTest, APlayerComesWithSideModelSpeedsAndReach)
{
    Meet();
    ASSERT_EQ(m_ann.SceneId(), Office);
    ASSERT_TRUE(m_ann.Sees(m_bob.Id()));
    struct Case {
        const char* property;
        Param value;
    };
    // Comparing as text lets one loop check whole numbers, fractions and names alike.
    for (const auto& [property, value] :
         {Case{"RoomCamp", Param(1)}, Case{"ModelName", Param("Role_PoliceMan")},
          Case{"MoveSpeed", Param(5.0f)}, Case{"JumpSpeed", Param(5.0f)}, Case{"AtkDis", Param(3)},
          Case{"CollideRadius", Param(0.15f)}})
        EXPECT_EQ(m_ann.Property(m_bob.Id(), property).ToString(), value.ToString()) << property;

    // Players start on the seekers' places of the map, not on top of each other.
    EXPECT_NE(m_server.PlayerNamed("ann").position, m_server.PlayerNamed("bob").position);
    // Two different places could still include the origin, so that is ruled out separately.
    EXPECT_NE(m_server.PlayerNamed("ann").position, Vec3(0));
}

TEST_F(WorldTopicTest, TheLobbyTakesNoSides)
{
    EXPECT_EQ(m_ann.SceneId(), 1);
    EXPECT_EQ(m_ann.Property(m_ann.Id(), "RoomCamp").ToString(), "0");
    EXPECT_EQ(m_ann.Property(m_ann.Id(), "ModelName").ToString(), "Role_PoliceMan");
}

TEST_F(WorldTopicTest, AMoveGoesToTheOthers)
{
    Meet();
    m_ann.Send(CLIENT_CUSTOMMSG_REQUEST_MOVE, 3, 1.5f, 0.25f, -2.0f, 0.5f, true);
    m_server.Settle();
    // Bob gets the six values ann sent, behind a leading 10 and her id.
    EXPECT_THAT(Texts(m_bob.Take(SERVER_CUSTOMMSG_MOVE)),
                ElementsAre(fmt::format("10 {} 3 1.5 0.25 -2 0.5 1", m_ann.Id())));
    // The sender must not get her own move back.
    EXPECT_TRUE(m_ann.Take(SERVER_CUSTOMMSG_MOVE).empty());
    EXPECT_EQ(m_server.PlayerNamed("ann").position, Vec3(1.5f, 0.25f, -2.0f));
}

TEST_F(WorldTopicTest, TheConsoleRelocatesAndRotates)
{
    Meet();
    m_ann.Send(CLIENT_CUSTOMMSG_GM, "relocate 1 2 3");
    m_ann.Send(CLIENT_CUSTOMMSG_GM, "rotate 0 1.5 3");
    m_server.Settle();
    EXPECT_THAT(Texts(m_bob.Take(SERVER_CUSTOMMSG_RELOCATE)),
                ElementsAre(fmt::format("11 {} 1 1 2 3", m_ann.Id())));
    EXPECT_THAT(Texts(m_bob.Take(SERVER_CUSTOMMSG_ROTATE)),
                ElementsAre(fmt::format("12 {} 0 1.5 3", m_ann.Id())));

    m_ann.Send(CLIENT_CUSTOMMSG_GM, "enter 102");
    m_server.Settle();
    EXPECT_EQ(m_ann.SceneId(), 102);
}

} // namespace
} // namespace tests
