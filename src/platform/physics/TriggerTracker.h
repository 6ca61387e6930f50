#pragma once
// Trigger enters and exits from one step's overlaps to the next. Internal to physics/.
#include "TriggerPair.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_set>
#include <utility>
#include <vector>

class TriggerTracker {
public:
    // Takes this step's overlapping pairs (duplicates and either order allowed):
    // reports an exit for each pair of the previous step that is gone, then an
    // enter for each new one, in the order they were found, if both its colliders are
    // still `inWorld` by then (handlers may take colliders out).
    void Update(const std::vector<TriggerPair>& found, const std::function<bool(const Collider&)>& inWorld);
    // `gone` leaves the world: each of its pairs ends with an exit to the other side.
    void Forget(Collider& gone);

private:
    struct Key {
        std::uintptr_t a, b;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const { return std::hash<std::uintptr_t>()(k.a * 31 + k.b); }
    };
    static Key KeyOf(const TriggerPair& p);

    std::vector<TriggerPair> current;
    std::unordered_set<Key, KeyHash> currentKeys;
};
