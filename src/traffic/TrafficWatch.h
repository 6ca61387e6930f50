#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

#include <map>
#include <vector>

class ES_AI_Speed_regulator;
class ES_AI_Traffic_Controller;
class ES_SetSpeedLimit;
class ES_TrafficLight_Controller;
class MeshRenderer;

// A referee for test drives of the traffic: every physics step (before the vehicles'
// own) it looks at each vehicle of `spawner`'s table and counts what went wrong and
// what happened. Scenarios read the counts.
//   offRoad       vehicle-steps with a vehicle outside every road strip (the box
//                 footprints of the `roads` meshes, in their own frames) or fallen
//   redRunners    vehicles that left a light's zone while it was red, though they were
//                 farther than their `stoppingdist` from the light when it turned red
//                 (or entered the zone under red)
//   speedExcess   vehicle-steps inside a `speedZones` volume (its box collider) going
//                 faster than its limit (+1 speed unit for one step's acceleration),
//                 counted once the limit has been the vehicle's `topspeed` for a step
//   notFinite     vehicle-steps with a position, velocity, steer angle or rule value
//                 that is not a finite number
//   overtakesCompleted  overtakes that ended with the vehicle ahead of the one it passed
class TrafficWatch : public Component {
public:
    Ref<ES_AI_Speed_regulator> spawner;
    std::vector<Ref<MeshRenderer>> roads;
    std::vector<Ref<ES_TrafficLight_Controller>> lights;
    std::vector<Ref<ES_SetSpeedLimit>> speedZones;

    int vehiclesSeen = 0;
    long vehicleSteps = 0;
    long offRoad = 0;
    int redRunners = 0;
    long zoneSteps = 0;
    long speedExcess = 0;
    float fastestInZone = 0.0f;  // speed units
    long notFinite = 0;
    int overtakesStarted = 0;
    int overtakesCompleted = 0;
    int redStops = 0;  // vehicles that braked for a red light

    void FixedUpdate() override;

private:
    struct Seen {
        Ref<ES_TrafficLight_Controller> light;
        bool mayPass = false;  // within stopping distance when its light turned red
        bool wasOvertaking = false;
        bool wasRedBraking = false;
        int passing = -1;
        float heldLimit = -1.0f;
    };
    void Watch(const ES_AI_Traffic_Controller& vehicle, Seen& seen, const std::vector<bool>& turnedRed);
    void WatchLight(const ES_AI_Traffic_Controller& vehicle, Seen& seen, const std::vector<bool>& turnedRed);
    void WatchOvertake(const ES_AI_Traffic_Controller& vehicle, Seen& seen);
    void WatchSpeedZones(const ES_AI_Traffic_Controller& vehicle, Seen& seen);
    bool OnRoad(const ES_AI_Traffic_Controller& vehicle) const;
    static bool Finite(const ES_AI_Traffic_Controller& vehicle);

    std::map<const ES_AI_Traffic_Controller*, Seen> seenVehicles;
    std::vector<float> lastPhase;
};
