/*
 * Keeps a spawn node's blocked flag in step with its trigger volume, judging by the tag of
 * whatever enters or leaves.
 */
#include "ES_Assign_Path.h"

#include "engine/TypeTable.h"
#include "physics/Collider.h"

namespace {
const auto table = TypeTable<ES_Assign_Path>("ES_Assign_Path")
                       .Field("Path", &ES_Assign_Path::Path)
                       .Field("lastspawnedvehicleindex", &ES_Assign_Path::lastspawnedvehicleindex)
                       .Field("Do_Not_Spawn", &ES_Assign_Path::Do_Not_Spawn);

// Looks at the collider's own object only; a tag on its parent is not consulted.
bool IsTrafficVehicle(const Collider& c) { return c.gameObject().tag == "TrafficAIVehicle"; }
}  // namespace

void ES_Assign_Path::OnTriggerEnter(Collider& other) {
    if (IsTrafficVehicle(other)) Do_Not_Spawn = true;
}

void ES_Assign_Path::OnTriggerExit(Collider& other) {
    if (IsTrafficVehicle(other)) Do_Not_Spawn = false;
}
