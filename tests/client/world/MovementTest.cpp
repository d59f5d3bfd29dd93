/*
 * Drives a player entity over two box colliders and checks where it stands, which way it faces,
 * which mode it is in and what it would report. MakePlayer creates the entity straight from its
 * net object and leaves it at the origin, turned away from +x. The tests then steer it either
 * directly, through MoveTo and SetMovementMode, or through CustomParam messages handed to the
 * Deserialize methods. Run and Jump are the modes that take hold, and a finished jump returns to
 * Run. Expected distances follow from a speed of 5 and a frame of a thirtieth of a second.
 */
#include "client/world/PlayerEntity.h"
#include "engine/physics/Collider.h"
#include "tests/client/world/WorldTest.h"

#include <cmath>
#include <numbers>

namespace tests {
namespace {

constexpr int Seeker = 1;
constexpr int Hider = 2;

// Players standing on a wide floor, with a step of 0.2 ahead of the origin along +x.
class MovementTest : public WorldTest {
protected:
    MovementTest()
    {
        Object& floor = Object::Create("floor");
        // The box is centred half its thickness down, so its top lies at height 0, and it reaches
        // 20 units from the origin along x and z.
        floor.AddComponent<BoxCollider>(Vec3(0, -0.5f, 0), Vec3(40, 1, 40));
        floor.SetLayer(Layers::Index("Terrain"));
        Object& step = Object::Create("step");
        // The step spans x from 5 to 7, and its top is at 0.1 + 0.1 = 0.2.
        step.GetTransform().SetPosition({6, 0.1f, 0});
        step.AddComponent<BoxCollider>(Vec3(0), Vec3(2, 0.2f, 4));
    }

    Handle<PlayerEntity> MakePlayer(std::int64_t id, int camp,
                                    std::initializer_list<std::pair<const char*, Param>> more = {})
    {
        auto object = MakeObject(id, 0,
                                 {{"RoomCamp", Param(camp)},
                                  {"ModelName", Param(camp == Seeker ? "Role_PoliceMan" : "Office_Box")},
                                  {"MoveSpeed", Param(5.0f)},
                                  {"JumpSpeed", Param(5.0f)}});
        for (const auto& [name, value] : more)
            object->SetProperty(name, value);
        const Handle<PlayerEntity> player =
            EntityManager::CreateEntityFromNetObject(object).As<PlayerEntity>();
        RunUntilReady(player);
        player->SetPosition({0, 0.01f, 0});
        // Walking along +x means a heading of 0, so starting a quarter turn away lets a test tell
        // a player that turned from one that kept its heading.
        player->SetOrient(std::numbers::pi_v<float> / 2, true);
        RunFrames();
        return player;
    }

    // What the player would report now; empty when it has nothing to say.
    static std::vector<float> Report(BaseEntity& player)
    {
        const auto data = CustomParam::Get();
        std::vector<float> values;
        // Serializing has a lasting effect: what was reported becomes the state that the next call
        // compares with, so a second call without a change gives an empty list.
        if (player.SerializeMovement(*data))
            for (int i = 0; i < data->Count(); ++i)
                values.push_back(data->GetFloat(i));
        return values;
    }
};

TEST_F(MovementTest, OnlyAModeWithAWayOfMovingCanBeCurrent)
{
    const Handle<PlayerEntity> player = MakePlayer(9, Seeker);
    EXPECT_EQ(player->CurMovementMode(), MovementMode::Run);
    for (const MovementMode refused : {MovementMode::Run, MovementMode::Fly, MovementMode::Rush}) {
        player->SetMovementMode(refused);
        EXPECT_EQ(player->CurMovementMode(), MovementMode::Run) << static_cast<int>(refused);
    }
    for (const MovementMode none : {MovementMode::Invalid, MovementMode::Max}) {
        // Run is restored first because the previous round left the mode at Invalid. Without it
        // the second value could pass without having done anything.
        player->SetMovementMode(MovementMode::Run);
        player->SetMovementMode(none);
        EXPECT_EQ(player->CurMovementMode(), MovementMode::Invalid);
        // With no current mode nothing carries out the move, so the player is still at the origin
        // half a second later.
        player->MoveTo({2, 0, 0});
        RunSeconds(0.5);
        EXPECT_NEAR(player->Position().x, 0, 1e-4);
    }
}

TEST_F(MovementTest, ASeekerFacesWhereItWalksAndAHiderKeepsItsHeading)
{
    for (const auto& [camp, heading] :
         {std::pair{Seeker, 0.0f}, std::pair{Hider, std::numbers::pi_v<float> / 2}}) {
        const Handle<PlayerEntity> player = MakePlayer(9 + camp, camp);
        player->MoveTo({3, 0, 0});
        // At speed 5 the player has covered about 1.5 after 0.3 s and needs 0.6 s for the whole 3,
        // so the first check catches it under way and the second after it has arrived.
        RunSeconds(0.3);
        EXPECT_GT(player->Position().x, 1);
        EXPECT_LT(player->Position().x, 2);
        RunSeconds(0.6);
        EXPECT_NEAR(player->Position().x, 3, 0.1) << camp;
        EXPECT_NEAR(player->Orient(), heading, 0.05) << camp;
        // The player is removed so that the next one starts from an unoccupied origin.
        player->Owner().Destroy();
    }
}

TEST_F(MovementTest, AWalkClimbsAStepAndStaysOnTheGround)
{
    const Handle<PlayerEntity> player = MakePlayer(9, Seeker);
    // The first walk ends on the middle of the step, and the second goes down its far side. Each
    // covers 6 units, which takes 1.2 s, so two seconds leave time to settle.
    player->MoveTo({6, 0, 0});
    RunSeconds(2);
    EXPECT_NEAR(player->Position().x, 6, 0.1);
    EXPECT_NEAR(player->Position().y, 0.2f, 0.05);
    player->MoveTo({12, 0, 0});
    RunSeconds(2);
    EXPECT_NEAR(player->Position().y, 0, 0.05);
}

TEST_F(MovementTest, AJumpRisesAndLandsBackInRun)
{
    const Handle<PlayerEntity> player = MakePlayer(9, Seeker);
    player->SetMovementMode(MovementMode::Jump);
    EXPECT_EQ(player->CurMovementMode(), MovementMode::Jump);
    float highest = 0;
    // The flight lasts about 2 × 5 / 9.8 = 1.02 s. The loop normally ends when the mode changes,
    // and the limit of 45 frames turns a jump that does not land into a failed check instead of an
    // endless loop.
    for (int frame = 0; frame < 45 && player->CurMovementMode() == MovementMode::Jump; ++frame) {
        RunFrames();
        highest = std::max(highest, player->Position().y);
    }
    // Up at 5 under a gravity of 9.8: about 1.28.
    EXPECT_NEAR(highest, 1.28f, 0.15f);
    EXPECT_EQ(player->CurMovementMode(), MovementMode::Run);
    EXPECT_NEAR(player->Position().y, 0, 0.05);
}

TEST_F(MovementTest, ALockedRemotePlayerHangsInTheAirAndTheDeadComeDown)
{
    const Handle<PlayerEntity> player = MakePlayer(9, Hider, {{"LockStatus", Param(0)}});
    player->SetMovementMode(MovementMode::Jump);
    RunSeconds(0.2);
    player->Netobject()->SetPropInt("LockStatus", 1);
    // After 0.2 s the player is about 0.8 up. The lock has to freeze it there exactly, which is
    // why the later comparison allows no tolerance.
    const float hanging = player->Position().y;
    RunSeconds(1);
    EXPECT_EQ(player->CurMovementMode(), MovementMode::Jump);
    EXPECT_EQ(player->Position().y, hanging);
    player->Netobject()->SetPropInt("LockStatus", 0);
    // One frame is too short to fall from that height, so being in Run by then comes from the
    // death and not from a landing.
    player->Netobject()->SetPropByte("Dead", 1);
    RunFrames();
    EXPECT_EQ(player->CurMovementMode(), MovementMode::Run);
}

TEST_F(MovementTest, AStandingPlayerReportsOnceAndThenOnlyWhatChanged)
{
    const Handle<PlayerEntity> player = MakePlayer(9, Seeker);
    const std::vector<float> first = Report(*player);
    // The first value is the mode, 0 for Run and 3 for Jump, and the last is 1 while standing and
    // 0 while walking.
    ASSERT_EQ(first.size(), 6);
    EXPECT_EQ(first[0], 0);
    EXPECT_EQ(first[5], 1) << "standing";
    EXPECT_TRUE(Report(*player).empty());
    // Both turns are measured from the heading last reported: 0.005 is too little to send, while
    // 0.02 is enough, and a report then carries all six values again.
    player->SetOrient(std::numbers::pi_v<float> / 2 + 0.005f, true);
    EXPECT_TRUE(Report(*player).empty());
    player->SetOrient(std::numbers::pi_v<float> / 2 + 0.02f, true);
    EXPECT_EQ(Report(*player).size(), 6);
    player->MoveTo({5, 0, 0});
    RunFrames();
    const std::vector<float> walking = Report(*player);
    ASSERT_EQ(walking.size(), 6);
    EXPECT_EQ(walking[5], 0) << "walking";

    // In the air every report goes, whatever changed.
    player->SetMovementMode(MovementMode::Jump);
    for (int i = 0; i < 3; ++i) {
        const std::vector<float> jumping = Report(*player);
        ASSERT_EQ(jumping.size(), 6);
        EXPECT_EQ(jumping[0], 3);
    }
}

TEST_F(MovementTest, TheServersMovesWalkOrJumpTeleportingWhenFar)
{
    struct Case {
        int mode;
        float x;
        bool flag;
        float at;   // the x a frame later
        float then; // and a second later
    };
    // A target 3.1 away is reached at once, while one 2.9 away is walked to: 5 / 30 = 0.17 after a
    // frame, and the whole way in about 0.6 s. For a jump, the flag decides whether the player
    // also travels; without it the player goes up and down on the spot.
    for (const auto& [mode, x, flag, at, then] :
         {Case{0, 3.1f, true, 3.1f, 3.1f}, Case{0, 2.9f, true, 0.17f, 2.9f}, Case{3, 2.9f, false, 0, 0},
          Case{3, 2.9f, true, 0.17f, 2.9f}}) {
        // The first two cases both give ID 21 and the others 50 and 51, so each player has to be
        // destroyed before the next is made.
        const Handle<PlayerEntity> player = MakePlayer(20 + mode * 10 + flag, Seeker);
        const auto move = CustomParam::Of(mode, x, 0.0f, 0.0f, 0.0f, flag);
        player->DeserializeMovement(*move);
        EXPECT_EQ(static_cast<int>(player->CurMovementMode()), mode);
        RunFrames();
        EXPECT_NEAR(player->Position().x, at, 0.02) << mode << " " << x << " " << flag;
        RunSeconds(1);
        EXPECT_NEAR(player->Position().x, then, 0.1) << mode << " " << x << " " << flag;
        player->Owner().Destroy();
    }
}

TEST_F(MovementTest, ARelocationPutsThePlayerOnTheGroundOrTurnsIt)
{
    const Handle<PlayerEntity> player = MakePlayer(9, Seeker);
    // The leading flag says which values follow. Here only a heading does, so the player turns
    // from a quarter turn to 0 and keeps its height of 0.01.
    const auto turn = CustomParam::Of(std::uint8_t{RelocateFlags::Orient}, 0.0f);
    player->DeserializeRelocate(*turn);
    EXPECT_NEAR(player->Orient(), 0, 1e-4);
    EXPECT_NEAR(player->Position().y, 0.01f, 1e-4);
    struct Case {
        Vec3 sent;
        float y;
    };
    // From 0.5 up the player is put on the floor. From 1.5 the floor is too far below, and x = 30
    // lies beyond its edge at 20, so in both of these cases the height sent is kept.
    for (const auto& [sent, y] :
         {Case{{1, 0.5f, 1}, 0}, Case{{1, 1.5f, 1}, 1.5f}, Case{{30, 0.5f, 0}, 0.5f}}) {
        const auto put = CustomParam::Of(std::uint8_t{RelocateFlags::Position}, sent.x, sent.y, sent.z);
        player->DeserializeRelocate(*put);
        EXPECT_NEAR(player->Position().y, y, 1e-4) << sent.x << " " << sent.y;
    }
}

TEST_F(MovementTest, ATimedTurnGoesTheShortWayRound)
{
    const Handle<PlayerEntity> player = MakePlayer(9, Seeker);
    player->SetOrient(3.0f, true);
    // From 3.0 to -3.0 the short way is 2π − 6, about 0.28, which takes about 0.28 s at one radian
    // a second. The heading may come out just under π or just over −π around the middle, hence the
    // check on its absolute value.
    const auto rotate = CustomParam::Of(3.0f, -3.0f, 1.0f);
    player->DeserializeRotate(*rotate);
    RunSeconds(0.15);
    // Half way, through the seam: about 3.14, not 0.
    EXPECT_GT(std::abs(player->Orient()), 3.1f);
    RunSeconds(1);
    EXPECT_NEAR(player->Orient(), -3.0f, 0.02);
}

} // namespace
} // namespace tests
