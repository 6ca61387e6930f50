#include "EngineFixture.h"
#include "render/ParticleBudget.h"
#include "render/ParticleEmitter.h"

namespace {
// Fixed frames of 1/100 s: a second of game time is exactly 100 frames.
class ParticleEmitterTest : public SceneFixture {
protected:
    ParticleEmitterTest() {
        engine.SetFixedFrameRate(100.0f);
        emitter = scene.CreateObject("Smoke")->AddComponent<ParticleEmitter>();
        emitter->rate = 20.0f;
        emitter->lifetime = 10.0f;
        emitter->maxParticles = 1000;
        engine.RunFrames(1);  // starts it
    }
    size_t Live() const { return emitter->particles().size(); }
    ParticleEmitter* emitter = nullptr;
};
}  // namespace

TEST_F(ParticleEmitterTest, EmitsRateParticlesASecondOfScaledTime) {
    const size_t before = Live();
    Run(2.0);
    EXPECT_NEAR(double(Live() - before), 40.0, 1.0);
    // At half speed a second of play is half a second of game time.
    engine.clock.timeScale = 0.5f;
    const size_t slow = Live();
    engine.RunFrames(100);
    EXPECT_NEAR(double(Live() - slow), 10.0, 1.0);
    // Paused, nothing moves, nothing is born.
    engine.clock.timeScale = 0.0f;
    const auto frozen = emitter->particles();
    engine.RunFrames(100);
    ASSERT_EQ(Live(), frozen.size());
    EXPECT_EQ(emitter->particles().back().position, frozen.back().position);
}

TEST_F(ParticleEmitterTest, ParticlesDieAtTheirLifetimeAndStopWithTheEmitter) {
    emitter->lifetime = 0.5f;
    emitter->speed = 2.0f;
    emitter->direction = {0, 1, 0};
    emitter->spread = 0.0f;
    Run(3.0);
    // Steady state: a lifetime's worth of particles, none older than the lifetime.
    EXPECT_NEAR(double(Live()), 10.0, 1.0);
    for (const auto& p : emitter->particles()) {
        EXPECT_LT(p.age, 0.5f);
        EXPECT_NEAR(p.position.y, p.age * 2.0f, 0.03f);  // straight up at the set speed
    }
    emitter->emitting = false;
    Run(0.51);  // a lifetime and a frame
    EXPECT_EQ(Live(), 0u);
}

TEST_F(ParticleEmitterTest, TheCapFollowsTheGraphicsSetting) {
    struct Case {
        bool high;
        int maxParticles;
        float lowShare;
        int cap;
    };
    for (const Case c : {Case{true, 30, 0.3f, 30}, Case{false, 30, 0.3f, 9}, Case{false, 30, 0.0f, 0},
                         Case{true, -5, 0.3f, 0}, Case{false, 30, 2.0f, 30}}) {
        SCOPED_TRACE(testing::Message() << "high " << c.high << ", max " << c.maxParticles << ", share " << c.lowShare);
        engine.Service<ParticleBudget>().high = c.high;
        emitter->maxParticles = c.maxParticles;
        emitter->lowShare = c.lowShare;
        EXPECT_EQ(emitter->cap(), c.cap);
        emitter->rate = 1000.0f;
        Run(0.5);
        EXPECT_EQ(int(Live()), c.cap);
        emitter->Burst(100);
        EXPECT_EQ(int(Live()), c.cap);
    }
    // Going low drops the oldest at once, down to the new cap.
    engine.Service<ParticleBudget>().high = true;
    emitter->maxParticles = 40;
    emitter->lowShare = 0.25f;
    Run(0.5);
    ASSERT_EQ(Live(), 40u);
    const float youngest = emitter->particles().back().age;
    engine.Service<ParticleBudget>().high = false;
    engine.RunFrames(1);
    ASSERT_EQ(Live(), 10u);
    EXPECT_LE(emitter->particles().front().age, 0.1f + youngest);
}

TEST_F(ParticleEmitterTest, TheSameSeedGivesTheSameParticles) {
    auto* other = scene.CreateObject("Twin")->AddComponent<ParticleEmitter>();
    other->rate = emitter->rate;
    other->lifetime = emitter->lifetime;
    other->maxParticles = emitter->maxParticles;
    other->spread = emitter->spread = 1.0f;
    engine.RunFrames(1);
    emitter->OnEnable();
    other->OnEnable();
    Run(1.0);
    ASSERT_EQ(Live(), other->particles().size());
    ASSERT_GT(Live(), 0u);
    EXPECT_EQ(emitter->particles().back().velocity, other->particles().back().velocity);
    EXPECT_NE(emitter->particles().front().velocity, emitter->particles().back().velocity);
}
