#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Template.h"

#include <glm/glm.hpp>

#include "LaneGap.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

class BoxCollider;
class ES_AI_Traffic_Controller;
struct LeftTurn;

// The traffic spawner, on the object named "SpawnPoint". Slot i of the vehicle table
// `m_trafficcontroller` and of `Spawnvehicle` holds the i-th live traffic vehicle;
// both always have `Amount` entries (resized when created and every frame, keeping
// the first entries). From 0.5 s after start and then every `spawndelay` seconds of
// game time `SpawnVehicles` copies a random template at a random spawn node into the
// lowest free slot, unless the table is full or the drawn node is blocked. Missing
// entries of `SpawnPoints` are dropped every frame.
class ES_AI_Speed_regulator : public Component {
public:
    int Amount = 0;
    std::vector<Ref<ES_AI_Traffic_Controller>> m_trafficcontroller;
    std::vector<Ref<GameObject>> Spawnvehicle;
    std::vector<Template> SpwanVehiclePrefab;
    std::vector<Ref<GameObject>> SpawnPoints;
    float spawndelay = 10.0f;
    bool stop = false;

    // The tiers: cars farther than `farRadius` metres (+ `farHysteresis` to leave, − it to
    // come back) from every drivable vehicle (the player's truck) drive the far tier: they
    // follow their path kinematically, without the wheel model or sensor rays. Without a
    // drivable vehicle in the scene every car drives under physics.
    float farRadius = 120.0f;
    float farHysteresis = 10.0f;
    int nearCars = 0, farCars = 0;  // this step
    long handovers = 0;             // both ways, since the spawner started

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;

    // One spawn attempt: creates at most one vehicle.
    void SpawnVehicles();

    // Table entry `index`, or null when it is outside the table, empty or destroyed.
    ES_AI_Traffic_Controller* Entry(int index) const;
    // The last index of a present table entry other than `self` standing at `position`
    // (squared distance below 1e-10), or -1.
    int VehicleAt(const glm::vec3& position, const ES_AI_Traffic_Controller* self) const;
    // The free road (metres) from `car`'s front to the nearest vehicle ahead in its lane
    // that is no traffic car: a drivable vehicle (the player's truck) with a box collider,
    // active in its scene, unless the car stands in that vehicle's way as well (then the
    // vehicle waits for the car). Infinity when there is none within `reach`.
    float GapToOtherVehicles(const Footprint& car, float reach) const;
    // The same vehicle itself (or null) and the free road to it; `ignore` (a vehicle the
    // car is driving round) does not count.
    const BoxCollider* OtherVehicleAhead(const Footprint& car, float reach, float& gap,
                                         const BoxCollider* ignore = nullptr) const;
    // The traffic car nearest ahead of `car` in its lane within `reach` and heading its way
    // (within 60 degrees): its table index, or -1, and the free road to it, from the lane
    // index made at the start of the step.
    int CarAhead(const Footprint& car, const ES_AI_Traffic_Controller* self, float reach, float& gap) const;
    // Whether no traffic car heading the other way (within 60 degrees of the opposite of
    // `lane`'s heading) lies within `reach` ahead of `lane` across its width.
    bool OncomingFree(const Footprint& lane, float reach) const;

    // Whether any vehicle but `self` (traffic cars and drivable vehicles) is in the way
    // of `turn`.
    bool AnyInTheWay(const LeftTurn& turn, const ES_AI_Traffic_Controller* self) const;

    // The box of `collider` on the ground, in its object's pose.
    static Footprint FootprintOf(const BoxCollider& collider);

private:
    void Resize();
    void DropMissingSpawnPoints();
    GameObject* Spawn(const Template& prefab, GameObject& node, int slot);
    void IndexPositions() const;
    // The nearest car of the lane index ahead of `car` within `reach` whose heading passes
    // `heads` (its cosine to `car`'s heading), and the free road to it; -1 when none.
    template <class Heads>
    int NearestInLane(const Footprint& car, const ES_AI_Traffic_Controller* self, float reach, float& gap,
                      Heads heads) const;
    void FindOtherVehicles();
    void IndexLanes();
    void AssignTiers();
    // Whether `car` may come back under physics here: nothing overlaps its box.
    bool RoomFor(const ES_AI_Traffic_Controller& car) const;

    // Vehicles do not move between this component's fixed step and the physics step
    // that follows the vehicles' own: their positions are put in a grid once per step.
    mutable std::unordered_multimap<int64_t, int> positionGrid;
    mutable bool gridStale = true;
    // Drivable vehicles of the spawner's scene, looked for again every second: trucks come
    // and go with the missions, but not within a second.
    std::vector<Ref<BoxCollider>> otherVehicles;
    int stepsToOtherVehicles = 0;
    // The lane index: every car's box at the start of the step, binned by cell.
    std::vector<Footprint> laneBoxes;
    std::unordered_multimap<int64_t, int> laneGrid;
};
