#pragma once
#include "engine/Ref.h"

#include <string>

class ES_AI_Speed_regulator;
class Scene;

// Counts the AI traffic over a whole run, one look a frame: the most cars driving at
// once, how many of them were in each tier at that moment, and the handovers between
// the tiers (the spawner's counts, summed over the scenes it was in).
class TrafficCensus {
public:
    // Looks at the spawner of `scene` (looked for again when the scene changes, and in
    // every frame of a scene without one).
    void Observe(const Scene& scene);
    // "traffic: N cars (near K, far F), H handovers"
    std::string Line() const;

    int most = 0, nearAtMost = 0, farAtMost = 0;
    long handovers = 0;

private:
    const Scene* seen = nullptr;
    Ref<ES_AI_Speed_regulator> spawner;
    long countedHandovers = 0;  // of the spawner's own count, already added
};
