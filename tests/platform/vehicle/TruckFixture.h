#pragma once
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "physics/RigidBody.h"
#include "vehicle/DrivenVehicle.h"
#include "vehicle/VehicleController.h"
#include "vehicle/VehicleInput.h"

#include <gtest/gtest.h>

// The truck of the road fixture scene, settled on its wheels, driven by scripted input.
class TruckFixture : public ::testing::Test {
protected:
    TruckFixture();

    void Drive(float throttle, float steer = 0.0f, float brake = 0.0f) {
        engine.Service<VehicleInput>().scripted().Set({throttle, steer, brake});
    }
    void Run(double seconds) { engine.RunSeconds(seconds); }
    glm::vec3 Position() const { return truck->transform.position(); }
    // Degrees the truck has turned to the right of +z, about the up axis.
    float Heading() const;

    Engine engine;
    GameObject* truck = nullptr;
    VehicleController* controller = nullptr;
    DrivenVehicle* driven = nullptr;
    RigidBody* body = nullptr;
};
