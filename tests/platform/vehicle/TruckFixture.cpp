/*
 * Loads the road scene, takes the truck's components from it and gives it a second without
 * throttle, so a derived test starts from a truck at rest.
 */
#include "TruckFixture.h"

#include <cmath>

TruckFixture::TruckFixture() {
    EXPECT_TRUE(engine.scenes.LoadSceneNow("tests/fixtures/physics/truck_road.json"));
    truck = engine.FindByPath("/Truck");
    controller = truck->GetComponent<VehicleController>();
    driven = truck->GetComponent<DrivenVehicle>();
    body = truck->GetComponent<RigidBody>();
    engine.Service<VehicleInput>().UseScripted();
    Drive(0.0f);
    Run(1.0);  // down on its springs
}

// Gives 0 along +z and 90 along +x, because x is the first argument of atan2.
float TruckFixture::Heading() const {
    const glm::vec3 f = truck->transform.forward();
    return glm::degrees(std::atan2(f.x, f.z));
}
