#include "TriggerTracker.h"

#include "Collider.h"
#include "TriggerEvents.h"

#include <algorithm>

TriggerTracker::Key TriggerTracker::KeyOf(const TriggerPair& p) {
    const auto x = reinterpret_cast<std::uintptr_t>(p.trigger), y = reinterpret_cast<std::uintptr_t>(p.other);
    return {std::min(x, y), std::max(x, y)};
}

void TriggerTracker::Update(const std::vector<TriggerPair>& found,
                            const std::function<bool(const Collider&)>& inWorld) {
    const std::unordered_set<Key, KeyHash> previousKeys = std::move(currentKeys);
    std::vector<TriggerPair> next;
    std::unordered_set<Key, KeyHash> nextKeys;
    next.reserve(found.size());
    for (const TriggerPair& p : found) {
        if (nextKeys.insert(KeyOf(p)).second) next.push_back(p);
    }
    std::vector<TriggerPair> exits, enters;
    for (const TriggerPair& p : current) {
        if (!nextKeys.count(KeyOf(p))) exits.push_back(p);
    }
    // The pairs that stand: entering ones join as they are told.
    current.clear();
    currentKeys.clear();
    for (const TriggerPair& p : next) {
        if (previousKeys.count(KeyOf(p))) {
            current.push_back(p);
            currentKeys.insert(KeyOf(p));
        } else {
            enters.push_back(p);
        }
    }

    for (const TriggerPair& p : exits) {
        --p.trigger->overlapCount;
        --p.other->overlapCount;
        TriggerEvents::Exit(*p.trigger, *p.other);
    }
    // Handlers may take colliders out of the world meanwhile (Forget): only pairs of
    // colliders still in it enter.
    for (const TriggerPair& p : enters) {
        if (!inWorld(*p.trigger) || !inWorld(*p.other)) continue;
        if (!currentKeys.insert(KeyOf(p)).second) continue;
        current.push_back(p);
        ++p.trigger->overlapCount;
        ++p.other->overlapCount;
        TriggerEvents::Enter(*p.trigger, *p.other);
    }
}

void TriggerTracker::Forget(Collider& gone) {
    std::vector<TriggerPair> ended;
    std::erase_if(current, [&](const TriggerPair& p) {
        if (p.trigger != &gone && p.other != &gone) return false;
        ended.push_back(p);
        return true;
    });
    for (const TriggerPair& p : ended) currentKeys.erase(KeyOf(p));
    for (const TriggerPair& p : ended) {
        Collider& stays = p.trigger == &gone ? *p.other : *p.trigger;
        --stays.overlapCount;
        --gone.overlapCount;
        TriggerEvents::ExitTo(stays, gone);
    }
}
