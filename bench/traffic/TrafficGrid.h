#pragma once
// A 10 × 10 grid of two-lane roads (one lane each way, 100 m between junctions) for the
// traffic benchmark, built in code: every lane segment has one path per way on at the
// next junction (straight, right, and left where no traffic comes the other way), each
// ending in a node that hands over to the paths of the segment it leads into; light
// groups at every junction with one light per approach, opposing approaches moving
// together with an all-red turn between; and traffic vehicles (a 1,200 kg rigid body,
// four physics wheels with meshes, the AI) placed on the lanes and entered in the
// spawner's table.
#include "engine/Engine.h"
#include "engine/Scene.h"

class ES_AI_Speed_regulator;

class TrafficGrid {
public:
    static constexpr int junctions = 10;
    static constexpr float spacing = 100.0f;  // metres between junctions

    TrafficGrid(Engine& engine, int vehicles);
    int vehicleCount() const { return placed; }
    ES_AI_Speed_regulator& spawner() const { return *regulator; }
    // A drivable vehicle standing far outside the grid: every car is beyond the spawner's
    // far radius of it and drives the far tier.
    void AddDistantTruck();

private:
    void BuildPaths();
    void BuildLights();
    void PlaceVehicles(int vehicles);

    Engine& engine;
    Scene& scene;
    ES_AI_Speed_regulator* regulator = nullptr;
    int placed = 0;
};
