#pragma once
// Internal to physics/.
class Collider;

// A collider overlapping a trigger volume. Both may be triggers.
struct TriggerPair {
    Collider* trigger = nullptr;
    Collider* other = nullptr;
};
