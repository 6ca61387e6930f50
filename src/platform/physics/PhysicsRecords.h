#pragma once
// What the physics world keeps about the components it has taken in. Internal to physics/.
#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

class PhysicsBody;
class RigidBody;
class TriggerVolume;

struct ColliderRecord {
    RigidBody* attached = nullptr;    // the body it moves with; null when static
    PhysicsBody* home = nullptr;      // the body whose compound holds it (solid colliders)
    TriggerVolume* volume = nullptr;  // its trigger volume (triggers)
};

struct BodyRecord {
    PhysicsBody* body = nullptr;  // made at the next sync after it was taken in
};

struct WheelRecord {
    PhysicsBody* carrier = nullptr;  // the body whose wheel rig holds it
    bool orphanReported = false;     // "no RigidBody above it" already logged
};

// Components of one kind with the world's record of each, in the order they were
// taken in (the order the world works through them), found by component in O(1).
template <class C, class R>
class RecordList {
public:
    struct Entry {
        C* component;
        R record;
    };

    R* Find(const C& c) const {
        auto it = index.find(&c);
        return it == index.end() ? nullptr : &it->second->record;
    }
    bool Contains(const C& c) const { return index.count(&c) != 0; }
    // Takes `c` in with an empty record; false when it was in already.
    bool Add(C& c) {
        if (Contains(c)) return false;
        entries.push_back(std::make_unique<Entry>(Entry{&c, R{}}));
        index[&c] = entries.back().get();
        return true;
    }
    void Remove(const C& c) {
        auto it = index.find(&c);
        if (it == index.end()) return;
        const Entry* gone = it->second;
        index.erase(it);
        entries.erase(std::find_if(entries.begin(), entries.end(), [gone](auto& e) { return e.get() == gone; }));
    }

    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    std::vector<std::unique_ptr<Entry>> entries;
    std::unordered_map<const C*, Entry*> index;
};
