#pragma once
#include <glm/glm.hpp>

#include <string>

// What one AI traffic car keeps from step to step, besides the objects it refers to.
// Speeds in speed units, angles in degrees, offsets in metres.
struct TrafficState {
    float currentspeed = 0.0f;       // measured every step
    float topspeed = 0.0f;           // the limit when no cap is in force
    bool capespeed = false;          // the limit is smoothtargetspeed instead of topspeed
    bool Isbraking = false;          // brake torque is applied
    float ReturnTorque = 0.0f;       // the configured motor torque, kept at start
    int currentnode = 0;             // index of the path node being driven to
    glm::vec3 CheckFowardDir{0.0f};  // from the car to the node after the current one
    float angle = 0.0f;              // between the heading and the direction to the current node
    float targetangle = 0.0f;        // steer angle the front wheels move toward
    float DecisionIndex = 0.0f;      // 0..3, which branch to take at branching nodes
    int currentvehicle = 0;          // vehicle-table index of the traffic car ahead
    bool iscollide = false;          // the last front sensor ray of the step hit something
    float dot = 0.0f;                // offset from the tracked car along its heading (< 0 behind it)
    float sidedot = 0.0f;            // the same offset across its heading
    bool doOvertake = false;         // in an overtaking zone
    bool do_not_overtake = false;    // the tracked car is in a light's zone
    bool IsOverTaking = false;
    bool Inrange = false;  // the last free-road test: the road ahead of the tracked car is free
    int OverTakeIndex = 0;
    std::string S_OvertakePath;  // "Left", "Right" or empty
    int currrentovertakenode = 0;
    bool R_brake_traffic = false;      // the red-light rule holds cap and brake
    bool R_brake_closeimpact = false;  // the following rule holds cap and brake
    bool R_brake_lowang = false;       // the corner rule holds the cap
    bool R_brake_sharpang = false;     // the sharp-turn rule holds cap and brake
    bool R_brake_yield = false;        // giving way at a junction holds cap and brake
    bool R_brake_body = false;         // a vehicle ahead that is no traffic car holds cap and brake
};
