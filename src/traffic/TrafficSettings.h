#pragma once
#include <glm/glm.hpp>

// How one AI traffic car drives: the tuning its vehicle template gives it. Speeds in
// speed units (m/s × 3.6128316), distances in metres, angles in degrees, torques in N·m.
struct TrafficSettings {
    float m_MotorTorque = 0.0f;  // put on the driven wheels every step; changed while overtaking
    float m_BrakeTorque = 0.0f;  // on every wheel while braking
    float m_turnspeed = 0.0f;    // steering rate factor
    float m_maxsteerangle = 0.0f;
    float overTakeSpeed = 0.0f;           // speed limit while overtaking
    float overtakingdist = 15.0f;         // read by followers: how close behind to start passing
    float distapartovertakenodes = 3.0f;  // reach radius of an overtaking node
    float overtaketorque = 0.0f;
    float smoothtargetspeed = 25.0f;  // the capped limit; also where the corner rule starts
    int mask = 0;                     // layer mask of what the front sensors hit
    float smoothtargetangle = 10.0f;  // corner rule: angle to the node above which the speed is capped
    float maxsidedot = 5.0f;          // following rule: sideways offset that counts as the same lane
    float sharpangle = 25.0f;         // sharp-turn rule: angle to the next node above which it brakes
    float sharpanglespeed = 10.0f;    // sharp-turn rule: speed above which it applies
    float distnaceapartAI = 20.0f;    // read by followers: distance along its heading inside which they brake
    float stoppingdist = 15.0f;       // red-light rule: distance to the light inside which it brakes
    float smoothtargetdist = 10.0f;   // length of each front sensor ray
    float startspeed = 0.0f;          // cruising limit; speed-limit zones overwrite it
    float skinwidth = 3.0f;           // sideways offset of the two outer sensor rays
    glm::vec3 frontsensorstartpoint{0.0f, 0.0f, 3.5f};  // z ahead, y up; x unused
    float distanceapart = 0.0f;                         // reach radius of a path node
};
