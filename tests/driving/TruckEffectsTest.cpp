#include "DrivingFixture.h"
#include "driving/TruckEffects.h"
#include "driving/Truck_Health.h"
#include "physics/Collider.h"
#include "physics/RigidBody.h"
#include "render/MeshRenderer.h"
#include "render/ParticleEmitter.h"
#include "vehicle/FollowCamera.h"
#include "vehicle/VehicleController.h"
#include "vehicle/VehicleInput.h"

namespace {
// The gameplay fixture's truck at 50 frames a second with the effects built on it in code:
// one exhaust, one dust and one skid emitter, sparks, the driving camera, and one road
// strip 14 m wide along z through the truck's start.
class TruckEffectsTest : public DrivingTest {
protected:
    TruckEffectsTest() {
        engine.SetFixedFrameRate(50);
        GameObject& truckObject = Object("/Trucks/Truck0");
        effects = truckObject.AddComponent<TruckEffects>();
        smoke = Emitter(truckObject, "Exhaust");
        dust = Emitter(truckObject, "Dust");
        skid = Emitter(truckObject, "Skid");
        sparks = Emitter(truckObject, "Sparks");
        sparks->emitting = false;  // bursts only
        effects->exhaust = {smoke};
        effects->dust = {dust};
        effects->skids = {skid};
        effects->sparks = sparks;
        effects->camera = &Get<FollowCamera>("/DrivingCamera");
        GameObject* roads = engine.scenes.activeScene()->CreateObject("Roads");
        GameObject* strip = roads->CreateChild("Strip");
        strip->transform.SetPosition({0, 0, 0});
        strip->AddComponent<MeshRenderer>()->size = {14, 0.02f, 40};
        effects->roads = {roads};
        engine.RunFrames(101);  // past the health's 2 s cooldown
    }
    static ParticleEmitter* Emitter(GameObject& truckObject, const char* name) {
        auto* e = truckObject.CreateChild(name)->AddComponent<ParticleEmitter>();
        e->maxParticles = 100;
        return e;
    }
    void Drive(float throttle, float brake, float kmh) {
        engine.Service<VehicleInput>().scripted().Set({throttle, 0.0f, brake});
        Get<RigidBody>("/Trucks/Truck0").SetVelocity({0.0f, 0.0f, kmh / 3.6f});
        engine.RunFrames(2);
    }
    VehicleController& truck() { return Get<VehicleController>("/Trucks/Truck0"); }
    TruckEffects* effects = nullptr;
    ParticleEmitter *smoke = nullptr, *dust = nullptr, *skid = nullptr, *sparks = nullptr;
};
}  // namespace

TEST_F(TruckEffectsTest, SmokeFollowsTheThrottleAndStopsWithTheEngine) {
    struct Case {
        float throttle, rate;
    };
    for (const Case c : {Case{0.0f, 4.0f}, Case{1.0f, 30.0f}, Case{0.5f, 17.0f}, Case{-1.0f, 30.0f}}) {
        Drive(c.throttle, 0.0f, 0.0f);
        EXPECT_NEAR(smoke->rate, c.rate, 0.01f) << "throttle " << c.throttle;
        EXPECT_TRUE(smoke->emitting);
    }
    truck().engineOn = false;
    engine.RunFrames(1);
    EXPECT_FALSE(smoke->emitting);
}

TEST_F(TruckEffectsTest, DustOffTheRoadAndSkidsOnlyBrakingHardAtSpeed) {
    Drive(1.0f, 0.0f, 30.0f);
    EXPECT_FALSE(dust->emitting);  // on the strip
    Object("/Trucks/Truck0").transform.SetPosition({30, 0.85, 0});
    Drive(1.0f, 0.0f, 30.0f);
    EXPECT_TRUE(dust->emitting);
    Drive(1.0f, 0.0f, 5.0f);
    EXPECT_FALSE(dust->emitting);  // too slow to raise any

    Drive(0.0f, 1.0f, 40.0f);
    EXPECT_TRUE(skid->emitting);
    Drive(0.0f, 0.3f, 40.0f);
    EXPECT_FALSE(skid->emitting);  // a light brake leaves no mark
    Drive(0.0f, 1.0f, 10.0f);
    EXPECT_FALSE(skid->emitting);  // nor a hard one slowly
}

TEST_F(TruckEffectsTest, AHitThatCostsHealthThrowsSparksAndShakesTheCameraBriefly) {
    const FollowCamera& camera = Get<FollowCamera>("/DrivingCamera");
    Drive(0.0f, 0.0f, 0.5f);
    Get<Truck_Health>("/Trucks/Truck0").OnTriggerEnter(Get<Collider>("/Road/Barrier"));  // too slow to hurt
    engine.RunFrames(1);
    EXPECT_TRUE(sparks->particles().empty());
    EXPECT_EQ(camera.shakeOffset(), 0.0f);

    engine.RunFrames(150);  // the cooldown again
    Get<RigidBody>("/Trucks/Truck0").SetVelocity({0.0f, 0.0f, 20.0f / 3.6f});
    Get<Truck_Health>("/Trucks/Truck0").OnTriggerEnter(Get<Collider>("/Road/Barrier"));
    engine.RunFrames(1);
    EXPECT_EQ(int(sparks->particles().size()), effects->sparkCount);
    engine.RunFrames(1);
    EXPECT_GT(camera.shakeOffset(), 0.0f);
    EXPECT_LE(camera.shakeOffset(), effects->shakeMetres * 1.75f);  // three axes of at most shakeMetres
    engine.RunFrames(int(effects->shakeSeconds * 50) + 1);
    EXPECT_EQ(camera.shakeOffset(), 0.0f);
}
