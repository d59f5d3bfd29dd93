/*
 * Checks particles, trails and lines by what they leave behind: live particle counts on a plain
 * engine fixture, and pixels of a captured picture on a drawing one. Each test sets an effect's
 * fields, runs the engine for a while and then compares. Counts follow from rate and time, and
 * pixel sums from a scale of 10 pixels to a unit.
 */
#include "engine/render/ParticleEmitter.h"

#include "engine/render/LineRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "tests/support/RenderTest.h"

namespace tests {
namespace {

class ParticleEmitterTest : public EngineTest {
protected:
    ParticleEmitter& m_emitter = Object::Create("effect").AddComponent<ParticleEmitter>();
};

using DrawnEffectTest = RenderTest;

TEST_F(ParticleEmitterTest, BurstsAfterItsDelayRunsOutAndStartsAfreshWhenActivated)
{
    m_emitter.delay = 0.25f;
    m_emitter.duration = 0.5f;
    m_emitter.burst = 10;
    m_emitter.rate = 8;
    // The burst of 10 and 8 a second over half a second make 10 + 8 * 0.5 = 14, and low quality
    // halves that to 7.
    for (const auto& [quality, total] : {std::pair(Quality::High, 14), {Quality::Low, 7}}) {
        Graphics::Get().SetQuality(quality);
        m_emitter.Owner().SetActive(true);
        RunSeconds(0.2);
        EXPECT_EQ(m_emitter.ParticleCount(), 0);
        // Brings the time to 1.0, past the end of emission at 0.25 + 0.5 = 0.75 but before the
        // burst dies.
        RunSeconds(0.8);
        EXPECT_EQ(m_emitter.ParticleCount(), total);
        EXPECT_FALSE(m_emitter.IsEmitting());
        RunSeconds(1);
        EXPECT_EQ(m_emitter.ParticleCount(), 0);
        // Lets the next round's SetActive(true) start the delay afresh.
        m_emitter.Owner().SetActive(false);
    }
}

TEST_F(ParticleEmitterTest, ALoopGoesOnUntilStoppedAndItsParticlesThenLiveOut)
{
    auto& child = Object::Create("sparks", &m_emitter.Owner()).AddComponent<ParticleEmitter>();
    for (ParticleEmitter* emitter : {&m_emitter, &child}) {
        emitter->loop = true;
        emitter->rate = 30;
    }
    RunSeconds(3);
    m_emitter.StopEmitting();
    RunSeconds(0.5);
    // At 30 a second some 30 are alive, so each lives about a second. Half a second after the stop
    // the parent has half of them left, and its child has gone on.
    EXPECT_NEAR(m_emitter.ParticleCount(), 15, 2);
    EXPECT_NEAR(child.ParticleCount(), 30, 2);

    m_emitter.StopEmittingWithChildren();
    RunSeconds(1.1);
    EXPECT_EQ(child.ParticleCount(), 0);
}

TEST_F(DrawnEffectTest, ParticlesScaleWithTheirObjectAndFollowItOnlyWhenAttached)
{
    for (const bool attached : {false, true}) {
        Object& effect = Object::Create("effect");
        effect.GetTransform().SetLocalScale(Vec3(2));
        auto& emitter = effect.AddComponent<ParticleEmitter>();
        emitter.attached = attached;
        emitter.burst = 1;
        emitter.emitter = EmitterShape::Cone;
        // Without spread the particle goes straight up, so only following its object can shift it
        // sideways.
        emitter.angle = 0;
        emitter.size = Vec2(1);
        emitter.colors = {Color::Red};
        RunFrames();
        effect.GetTransform().SetPosition({4, 0, 0});
        RunSeconds(0.5);
        EXPECT_THAT(PixelAt({attached ? 4 : 0, 1.8f, 0}), Shows(Color::Red));
        // Size 1 on an object scaled by 2 is a disc about 20 pixels across.
        EXPECT_NEAR(CountPixels(Capture(), Color::Red), Pi * 9.5f * 9.5f, 15);
        effect.DestroyNow();
    }
}

TEST_F(DrawnEffectTest, ATrailMarksTheWayForItsLifetime)
{
    auto& trail = Object::Create("runner").AddComponent<TrailRenderer>();
    trail.width = Vec2(1);
    for (const float x : {0.0f, 1.0f, 2.0f, 3.0f}) {
        trail.GetTransform().SetPosition({x, 0, 0});
        RunFrames();
    }
    // 3 units long and 1 wide, so 30 * 10 pixels.
    EXPECT_EQ(CountPixels(Capture(), Color::White), 300);
    RunSeconds(trail.lifetime + 0.1);
    EXPECT_EQ(CountPixels(Capture(), Color::White), 0);
}

// Its colour and width change from point to point by equal shares.
TEST_F(DrawnEffectTest, ALineRunsThroughItsPointsAndNarrowsAndFadesAlongThem)
{
    auto& line = Object::Create("beam").AddComponent<LineRenderer>();
    line.SetPoints({{-4, 0, 0}, {0, 0, 0}, {0, 3, 0}});
    line.width = {1, 0.2f};
    line.startColor = Color::Red;
    line.endColor = Color::Blue;
    // Each stretch takes half of the change whatever its length, and this point is 0.1 into the 4
    // units of the first.
    EXPECT_THAT(PixelAt({-3.9f, 0.45f, 0}), Shows(Lerp(Color::Red, Color::Blue, 0.5f * 0.1f / 4)));
    EXPECT_THAT(PixelAt({-3.9f, 0.6f, 0}), Shows(Color::Black));
    // Halfway up the second stretch, three quarters of the way.
    EXPECT_NEAR(PixelAt({0, 1.5f, 0}).b, 0.75f * 255, 12);
    // The line is only about 0.2 wide here, so it reaches some 0.1 to either side.
    EXPECT_THAT(PixelAt({0.2f, 2.9f, 0}), Shows(Color::Black));
    EXPECT_LT(line.WorldBounds().min.x, -4);
    EXPECT_GT(line.WorldBounds().max.y, 3);
}

} // namespace
} // namespace tests
