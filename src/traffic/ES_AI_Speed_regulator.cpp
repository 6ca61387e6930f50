/*
 * Spawns traffic cars into numbered slots, sorts them into a near and a far tier, and answers the
 * cars' questions about what is around them. Each fixed step refreshes the list of drivable
 * vehicles when due, files the cars' boxes in a coarse lane grid and then sets the tiers. The
 * cars' own steps follow and query that grid, a finer position grid built on demand, and the
 * drivable list. The grids hold slot numbers, not pointers, so a car destroyed after indexing is
 * found missing through Entry.
 */
#include "ES_AI_Speed_regulator.h"

#include "ES_AI_Traffic_Controller.h"
#include "ES_Assign_Path.h"
#include "LaneGap.h"
#include "LeftTurn.h"
#include "OwnComponent.h"
#include "TrafficUnits.h"
#include "engine/DevLog.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/TypeTable.h"
#include "physics/BoxCollider.h"
#include "physics/RigidBody.h"
#include "vehicle/VehicleController.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
const auto table = TypeTable<ES_AI_Speed_regulator>("ES_AI_Speed_regulator")
                       .Field("Amount", &ES_AI_Speed_regulator::Amount)
                       .Field("m_trafficcontroller", &ES_AI_Speed_regulator::m_trafficcontroller)
                       .Field("Spawnvehicle", &ES_AI_Speed_regulator::Spawnvehicle)
                       .Field("SpwanVehiclePrefab", &ES_AI_Speed_regulator::SpwanVehiclePrefab)
                       .Field("SpawnPoints", &ES_AI_Speed_regulator::SpawnPoints)
                       .Field("spawndelay", &ES_AI_Speed_regulator::spawndelay)
                       .Field("stop", &ES_AI_Speed_regulator::stop)
                       .Field("farRadius", &ES_AI_Speed_regulator::farRadius)
                       .Field("farHysteresis", &ES_AI_Speed_regulator::farHysteresis)
                       .Reading("nearCars", &ES_AI_Speed_regulator::nearCars)
                       .Reading("farCars", &ES_AI_Speed_regulator::farCars)
                       .Reading("handovers", &ES_AI_Speed_regulator::handovers)
                       .Operation("SpawnVehicles", &ES_AI_Speed_regulator::SpawnVehicles)
                       .Order(-100);  // its step comes before the vehicles' that read its table

constexpr float sameSpot = 1e-10f;  // squared metres
constexpr float cellSize = 1.0f;    // metres
constexpr float cellReach = 1e-5f;  // sqrt(sameSpot): a match may lie in the next cell

// Packs three cell numbers of 21 bits each into one key: (1, 2, 3) becomes 1 << 42 | 2 << 21 | 3,
// and -1 becomes 2097151. Cells 2097152 apart on an axis share a key, so the callers still measure
// what they find.
int64_t Cell(int x, int y, int z) {
    constexpr int64_t bits = 21, mask = (int64_t{1} << bits) - 1;
    return ((int64_t{x} & mask) << (2 * bits)) | ((int64_t{y} & mask) << bits) | (int64_t{z} & mask);
}

// Floor, not a plain cast: a cast would put -0.5 and 0.5 both in cell 0, where floor gives -1 and
// 0.
int CellOf(float coordinate) { return static_cast<int>(std::floor(coordinate / cellSize)); }

constexpr float laneCell = 30.0f;     // metres: the lane index's cells
constexpr float sameWayAhead = 0.5f;  // cosine between headings of a car and the one it follows
int LaneCell(float coordinate) { return static_cast<int>(std::floor(coordinate / laneCell)); }

constexpr int stepsBetweenVehicleSearches = 50;
constexpr float laneMargin = 0.5f;  // metres beside a car's own width that still count as its lane

void CollectDrivable(GameObject& object, std::vector<Ref<BoxCollider>>& found) {
    // Leaves out the whole subtree, so nothing carried by a traffic car is taken for a drivable
    // vehicle.
    if (object.tag == "TrafficAIVehicle") return;
    if (object.GetComponent<VehicleController>()) {
        if (auto* box = OwnComponent<BoxCollider>(object)) found.emplace_back(box);
    }
    for (auto& child : object.children()) CollectDrivable(*child, found);
}
}  // namespace

// The slots must exist before the first spawn, which writes to them by index.
void ES_AI_Speed_regulator::Awake() { Resize(); }

void ES_AI_Speed_regulator::Start() {
    InvokeRepeating([this] { SpawnVehicles(); }, 0.5f, spawndelay);
}

void ES_AI_Speed_regulator::FixedUpdate() {
    gridStale = true;
    // The counter starts at 0, so the first step searches; after that it is every 50th step. A
    // vehicle created in between goes unnoticed until the next search.
    if (--stepsToOtherVehicles <= 0) {
        stepsToOtherVehicles = stepsBetweenVehicleSearches;
        FindOtherVehicles();
    }
    // Must precede the tiers: RoomFor asks CarAhead, which reads this index.
    IndexLanes();
    AssignTiers();
}

void ES_AI_Speed_regulator::IndexLanes() {
    // Kept parallel to the table, so a slot number indexes both. A car without a box keeps an
    // empty footprint, which is not read because the car is not put in the grid.
    laneBoxes.assign(m_trafficcontroller.size(), Footprint{});
    laneGrid.clear();
    for (size_t i = 0; i < m_trafficcontroller.size(); ++i) {
        const ES_AI_Traffic_Controller* car = m_trafficcontroller[i].Get();
        const BoxCollider* box = car ? car->Body() : nullptr;
        if (!box) continue;
        laneBoxes[i] = FootprintOf(*box);
        const glm::vec3 c = laneBoxes[i].centre;
        // A car is filed only under the cell of its centre, with height left out, so a search has
        // to widen its range to catch boxes reaching in from next door.
        laneGrid.emplace(Cell(LaneCell(c.x), 0, LaneCell(c.z)), static_cast<int>(i));
    }
}

// Visits the grid cells that the stretch of road touches and keeps the smallest LaneGap among cars
// with a fitting heading. The strict comparison with an infinite start means a car outside the
// lane is not chosen, so -1 goes together with an infinite gap.
template <class Heads>
int ES_AI_Speed_regulator::NearestInLane(const Footprint& car, const ES_AI_Traffic_Controller* self, float reach,
                                         float& gap, Heads heads) const {
    int found = -1;
    gap = std::numeric_limits<float>::infinity();
    // The cells under the road ahead: from the car's centre to `reach` beyond its front,
    // widened by the longest box there is on either side.
    constexpr float widest = 8.0f;
    // For a car at x 5, z 20 facing +z, with half length 2 and reach 40, the end is z 62. With 8 m
    // added, x runs from -3 to 13 (cells -1 to 0) and z from 12 to 70 (cells 0 to 2): six cells.
    const glm::vec3 end = car.centre + car.forward * (car.halfLength + reach);
    const int x0 = LaneCell(std::min(car.centre.x, end.x) - widest);
    const int x1 = LaneCell(std::max(car.centre.x, end.x) + widest);
    const int z0 = LaneCell(std::min(car.centre.z, end.z) - widest);
    const int z1 = LaneCell(std::max(car.centre.z, end.z) + widest);
    for (int x = x0; x <= x1; ++x) {
        for (int z = z0; z <= z1; ++z) {
            auto [from, to] = laneGrid.equal_range(Cell(x, 0, z));
            for (auto it = from; it != to; ++it) {
                const ES_AI_Traffic_Controller* other = Entry(it->second);
                if (!other || other == self) continue;
                const Footprint& box = laneBoxes[static_cast<size_t>(it->second)];
                if (!heads(glm::dot(box.forward, car.forward))) continue;
                const float g = LaneGap(car, box, reach, laneMargin);
                if (g < gap) {
                    gap = g;
                    found = it->second;
                }
            }
        }
    }
    return found;
}

int ES_AI_Speed_regulator::CarAhead(const Footprint& car, const ES_AI_Traffic_Controller* self, float reach,
                                    float& gap) const {
    // Only a car going its way leads it: two crossing or meeting in a junction would each
    // wait for the other for good.
    return NearestInLane(car, self, reach, gap, [](float cosine) { return cosine >= sameWayAhead; });
}

bool ES_AI_Speed_regulator::OncomingFree(const Footprint& lane, float reach) const {
    float gap = 0.0f;
    // No car needs leaving out by identity: the asking car has the lane's own heading, a cosine of
    // 1, and fails the oncoming test.
    return NearestInLane(lane, nullptr, reach, gap, [](float cosine) { return cosine <= -sameWayAhead; }) < 0;
}

void ES_AI_Speed_regulator::AssignTiers() {
    nearCars = farCars = 0;
    std::vector<glm::vec3> viewers;
    for (const auto& ref : otherVehicles) {
        const BoxCollider* box = ref.Get();
        // Inactive vehicles stay in the list but do not count as viewers; that difference
        // separates "none in the scene" from "none active" below.
        if (box && box->gameObject().activeInHierarchy()) viewers.push_back(box->transform().position());
    }
    for (auto& ref : m_trafficcontroller) {
        ES_AI_Traffic_Controller* car = ref.Get();
        if (!car) continue;
        const glm::vec3 p = car->transform().position();
        // Without a drivable vehicle every car is near; with none active (between two
        // trucks) each keeps its tier.
        float nearest = otherVehicles.empty() ? 0.0f : std::numeric_limits<float>::infinity();
        for (const glm::vec3& v : viewers) nearest = std::min(nearest, glm::distance(p, v));
        if (!otherVehicles.empty() && viewers.empty()) nearest = farRadius;  // within the band: no change
        // With a radius of 120 and a band of 10, a car goes far beyond 130 m and comes back under
        // 110 m, so one hovering around 120 m does not switch every step. The switch itself is the
        // last condition, so a refusal leaves the tier and the handover count alone.
        if (!car->farTier && nearest > farRadius + farHysteresis && car->GoFar()) ++handovers;
        if (car->farTier && nearest < farRadius - farHysteresis && RoomFor(*car) && car->GoNear()) ++handovers;
        ++(car->farTier ? farCars : nearCars);
    }
}

bool ES_AI_Speed_regulator::RoomFor(const ES_AI_Traffic_Controller& car) const {
    const BoxCollider* box = car.Body();
    // Without a box its room cannot be judged, so the car stays in the far tier.
    if (!box) return false;
    const Footprint mine = FootprintOf(*box);
    // A box overlapping this one lies at a gap of 0 ahead or behind it, or beside it.
    Footprint back = mine;
    // Turning both axes keeps the same rectangle facing the other way, so "ahead" of it means
    // behind the car.
    back.forward = -mine.forward;
    back.right = -mine.right;
    float gap = 0.0f;
    const float margin = 0.5f;
    if (CarAhead(mine, &car, margin, gap) >= 0 || CarAhead(back, &car, margin, gap) >= 0) return false;
    return GapToOtherVehicles(mine, margin) > margin && GapToOtherVehicles(back, margin) > margin;
}

void ES_AI_Speed_regulator::FindOtherVehicles() {
    otherVehicles.clear();
    for (auto& root : gameObject().scene().roots()) CollectDrivable(*root, otherVehicles);
}

Footprint ES_AI_Speed_regulator::FootprintOf(const BoxCollider& collider) {
    const Transform& t = collider.transform();
    const glm::quat rotation = t.rotation();
    Footprint f;
    // Includes the collider's own offset, so the centre may differ from the object's position. A
    // size of 2 x 1.5 x 4.5 gives half width 1 and half length 2.25.
    f.centre = t.TransformPoint(collider.center);
    f.forward = rotation * glm::vec3(0, 0, 1);
    f.right = rotation * glm::vec3(1, 0, 0);
    f.halfLength = collider.size.z * 0.5f;
    f.halfWidth = collider.size.x * 0.5f;
    return f;
}

float ES_AI_Speed_regulator::GapToOtherVehicles(const Footprint& car, float reach) const {
    float gap = 0.0f;
    OtherVehicleAhead(car, reach, gap);
    return gap;
}

const BoxCollider* ES_AI_Speed_regulator::OtherVehicleAhead(const Footprint& car, float reach, float& gap,
                                                            const BoxCollider* ignore) const {
    // Set before the search, so the caller reads infinity as a free road whenever null is
    // returned.
    gap = std::numeric_limits<float>::infinity();
    const BoxCollider* found = nullptr;
    for (const auto& ref : otherVehicles) {
        const BoxCollider* box = ref.Get();
        if (!box || box == ignore || !box->gameObject().activeInHierarchy()) continue;
        const Footprint other = FootprintOf(*box);
        // Where each stands in the other's way (crossing in a junction), the vehicle waits
        // for the car, which drives on out of its way.
        if (std::isfinite(LaneGap(other, car, reach, laneMargin))) continue;
        const float g = LaneGap(car, other, reach, laneMargin);
        if (g < gap) {
            gap = g;
            found = box;
        }
    }
    return found;
}

void ES_AI_Speed_regulator::Update() {
    // Picks up a changed `Amount`. Lowering it drops the references in the last slots; the
    // vehicles themselves are not destroyed here.
    Resize();
    DropMissingSpawnPoints();
    gridStale = true;
}

void ES_AI_Speed_regulator::Resize() {
    // A negative amount counts as 0; cast directly to size_t it would ask for a huge table.
    const size_t size = Amount > 0 ? static_cast<size_t>(Amount) : 0;
    if (m_trafficcontroller.size() != size) m_trafficcontroller.resize(size);
    if (Spawnvehicle.size() != size) Spawnvehicle.resize(size);
}

void ES_AI_Speed_regulator::DropMissingSpawnPoints() {
    // The entry after a dropped one moves into its place and is looked at next frame.
    for (size_t i = 0; i < SpawnPoints.size(); ++i) {
        if (!SpawnPoints[i]) SpawnPoints.erase(SpawnPoints.begin() + static_cast<long>(i));
    }
}

void ES_AI_Speed_regulator::SpawnVehicles() {
    // `stop` lasts for one attempt: it is cleared here and set after the first vehicle, so the
    // remaining free slots are passed over.
    stop = false;
    Random& random = engine().random;
    // Template and node are drawn once per attempt, before a free slot is looked for; a blocked
    // node is not replaced by another draw.
    const int prefab = random.Range(0, static_cast<int>(SpwanVehiclePrefab.size()));
    const int point = random.Range(0, static_cast<int>(SpawnPoints.size()));
    if (SpwanVehiclePrefab.empty() || SpawnPoints.empty()) return;
    GameObject* node = SpawnPoints[static_cast<size_t>(point)].Get();
    auto* assign = node ? node->GetComponent<ES_Assign_Path>() : nullptr;
    if (!assign) {
        DevLog::Error("ES_AI_Speed_regulator: SpawnPoints[{}].ES_Assign_Path is absent", point);
        return;
    }
    for (size_t i = 0; i < Spawnvehicle.size(); ++i) {
        // A slot counts as free when its vehicle reference is empty or the vehicle has been
        // destroyed, so places are refilled from the lowest number up.
        if (Spawnvehicle[i] || assign->Do_Not_Spawn || stop) continue;
        if (!Spawn(SpwanVehiclePrefab[static_cast<size_t>(prefab)], *node, static_cast<int>(i))) return;
        stop = true;
    }
}

// Expects `slot` to be inside the table and `node` to have an ES_Assign_Path: SpawnVehicles has
// checked both, and `assign` is used here without a test.
GameObject* ES_AI_Speed_regulator::Spawn(const Template& prefab, GameObject& node, int slot) {
    if (!prefab) {
        DevLog::Error("ES_AI_Speed_regulator: a SpwanVehiclePrefab entry is absent");
        return nullptr;
    }
    GameObject* vehicle = prefab.Instantiate(engine());
    if (!vehicle) return nullptr;
    vehicle->transform.SetPosition(node.transform.position());
    vehicle->transform.SetRotation(node.transform.rotation());
    // Taken even if the copy turns out to have no driver, so such a copy still uses up one place
    // of `Amount`.
    Spawnvehicle[static_cast<size_t>(slot)] = vehicle;
    auto* assign = node.GetComponent<ES_Assign_Path>();
    auto* driver = vehicle->GetComponent<ES_AI_Traffic_Controller>();
    if (!driver) {
        DevLog::Error("ES_AI_Speed_regulator: ES_AI_Traffic_Controller of the copy of {} is absent", prefab.name);
        assign->lastspawnedvehicleindex = slot;
        return vehicle;
    }
    // Read before the node's index is overwritten, or the car would track itself. If the node last
    // spawned slot 3 and this is slot 5, the car starts out tracking 3 and the node then remembers
    // 5.
    driver->currentvehicle = assign->lastspawnedvehicleindex;
    // The car's Start builds its node list from this path.
    driver->path = assign->Path;
    assign->lastspawnedvehicleindex = slot;
    driver->m_speedregulator = this;
    m_trafficcontroller[static_cast<size_t>(slot)] = driver;
    // Otherwise a grid built earlier in the step would not contain the new car.
    gridStale = true;
    return vehicle;
}

ES_AI_Traffic_Controller* ES_AI_Speed_regulator::Entry(int index) const {
    // Lets callers pass on a -1 from a search without testing it first.
    if (index < 0 || index >= static_cast<int>(m_trafficcontroller.size())) return nullptr;
    return m_trafficcontroller[static_cast<size_t>(index)].Get();
}

int ES_AI_Speed_regulator::VehicleAt(const glm::vec3& position, const ES_AI_Traffic_Controller* self) const {
    // Without its own fixed step (inactive) it cannot tell when vehicles moved.
    if (gridStale || !isActiveAndEnabled()) IndexPositions();
    int found = -1;
    // Usually one cell per axis. Near an edge it is two: x 3.000005 gives 2.999995 and 3.000015,
    // cells 2 and 3.
    for (int x = CellOf(position.x - cellReach); x <= CellOf(position.x + cellReach); ++x) {
        for (int y = CellOf(position.y - cellReach); y <= CellOf(position.y + cellReach); ++y) {
            for (int z = CellOf(position.z - cellReach); z <= CellOf(position.z + cellReach); ++z) {
                auto [from, to] = positionGrid.equal_range(Cell(x, y, z));
                for (auto it = from; it != to; ++it) {
                    const ES_AI_Traffic_Controller* entry = Entry(it->second);
                    // The highest slot wins when several cars share the spot, so lower numbers
                    // need no measuring once one is found.
                    if (!entry || entry == self || it->second < found) continue;
                    const glm::vec3 d = entry->transform().position() - position;
                    if (glm::dot(d, d) < sameSpot) found = it->second;
                }
            }
        }
    }
    return found;
}

void ES_AI_Speed_regulator::IndexPositions() const {
    // Rebuilt whole, from the const query, which is why the grid and its flag are mutable.
    positionGrid.clear();
    for (size_t i = 0; i < m_trafficcontroller.size(); ++i) {
        const ES_AI_Traffic_Controller* entry = m_trafficcontroller[i].Get();
        if (!entry) continue;
        const glm::vec3 p = entry->transform().position();
        positionGrid.emplace(Cell(CellOf(p.x), CellOf(p.y), CellOf(p.z)), static_cast<int>(i));
    }
    gridStale = false;
}

bool ES_AI_Speed_regulator::AnyInTheWay(const LeftTurn& turn, const ES_AI_Traffic_Controller* self) const {
    for (const auto& ref : m_trafficcontroller) {
        const ES_AI_Traffic_Controller* car = ref.Get();
        if (!car || car == self) continue;
        const Transform& t = car->transform();
        // `currentspeed` is in the game's speed units and is converted so that traffic cars and
        // drivable vehicles are both judged in metres per second.
        if (turn.GivesWayTo(t.position(), t.forward(), car->currentspeed / speedUnitsPerMetrePerSecond)) return true;
    }
    for (const auto& ref : otherVehicles) {
        const BoxCollider* box = ref.Get();
        if (!box || !box->gameObject().activeInHierarchy()) continue;
        const RigidBody* body = box->gameObject().GetComponent<RigidBody>();
        // A vehicle without a rigid body counts as standing.
        const float speed = body ? glm::length(body->velocity()) : 0.0f;
        if (turn.GivesWayTo(box->transform().position(), box->transform().forward(), speed)) return true;
    }
    return false;
}
