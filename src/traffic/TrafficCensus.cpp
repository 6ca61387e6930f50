/*
 * Keeps a running peak of driving cars and a total of handovers, read from the first spawner found
 * depth-first in the scene. Observe gathers the numbers, and Line can format them at any point.
 */
#include "TrafficCensus.h"

#include "ES_AI_Speed_regulator.h"
#include "engine/Scene.h"

#include <fmt/format.h>

namespace {
ES_AI_Speed_regulator* FindSpawner(GameObject& object) {
    if (auto* found = object.GetComponent<ES_AI_Speed_regulator>()) return found;
    for (auto& child : object.children()) {
        if (auto* found = FindSpawner(*child)) return found;
    }
    return nullptr;
}
}  // namespace

void TrafficCensus::Observe(const Scene& scene) {
    // An empty reference also starts a search, which covers a spawner that went away within the
    // same scene.
    if (&scene != seen || !spawner) {
        seen = &scene;
        spawner = nullptr;
        for (auto& root : scene.roots()) {
            if (auto* found = FindSpawner(*root)) {
                spawner = found;
                break;
            }
        }
        countedHandovers = 0;  // a new spawner counts from 0
    }
    const ES_AI_Speed_regulator* s = spawner.Get();
    if (!s || !s->isActiveAndEnabled()) return;
    // Adds only the growth since the last look: readings of 3 and then 5 add 3 and 2.
    handovers += s->handovers - countedHandovers;
    countedHandovers = s->handovers;
    const int cars = s->nearCars + s->farCars;
    if (cars < most) return;  // at the most, the latest split
    most = cars;
    nearAtMost = s->nearCars;
    farAtMost = s->farCars;
}

std::string TrafficCensus::Line() const {
    return fmt::format("traffic: {} cars (near {}, far {}), {} handovers", most, nearAtMost, farAtMost, handovers);
}
