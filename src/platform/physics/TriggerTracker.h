#pragma once
// Trigger enters and exits from one step's overlaps to the next. Internal to physics/.
#include "TriggerPair.h"

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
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
        auto operator<=>(const Key&) const = default;
    };
    static Key KeyOf(const TriggerPair& p);
    // Sorted keys, looked up by halving: no allocation per pair, step after step.
    static bool Has(const std::vector<Key>& keys, const Key& k);
    static bool Insert(std::vector<Key>& keys, const Key& k);

    std::vector<TriggerPair> current;
    std::vector<Key> currentKeys;             // sorted
    std::vector<Key> previousKeys, nextKeys;  // Update's own, kept for their memory
    std::vector<std::pair<Key, size_t>> order;
};
