/*
 * Compares this step's overlapping pairs with those of the step before and reports the differences
 * through TriggerEvents. Update reduces the found pairs to unique ones, sorts them into exits,
 * standing pairs and enters, then tells exits before enters. `current` and the sorted
 * `currentKeys` describe the same set of pairs and must change together, before handlers run,
 * because a handler may lead to Forget.
 */
#include "TriggerTracker.h"

#include "Collider.h"
#include "TriggerEvents.h"

#include <algorithm>

TriggerTracker::Key TriggerTracker::KeyOf(const TriggerPair& p) {
    const auto x = reinterpret_cast<std::uintptr_t>(p.trigger), y = reinterpret_cast<std::uintptr_t>(p.other);
    // The smaller address goes first, so A in B and B in A give the same key and count as one
    // overlap.
    return {std::min(x, y), std::max(x, y)};
}

bool TriggerTracker::Has(const std::vector<Key>& keys, const Key& k) {
    return std::binary_search(keys.begin(), keys.end(), k);
}

bool TriggerTracker::Insert(std::vector<Key>& keys, const Key& k) {
    const auto at = std::lower_bound(keys.begin(), keys.end(), k);
    if (at != keys.end() && *at == k) return false;
    keys.insert(at, k);
    return true;
}

void TriggerTracker::Update(const std::vector<TriggerPair>& found,
                            const std::function<bool(const Collider&)>& inWorld) {
    std::swap(previousKeys, currentKeys);
    // This step's pairs, each once, in the order they were first found.
    order.clear();
    for (size_t i = 0; i < found.size(); ++i) order.emplace_back(KeyOf(found[i]), i);
    // Equal keys are ordered by index, so the first entry of each run is the pair's earliest find.
    std::sort(order.begin(), order.end());
    nextKeys.clear();
    std::vector<size_t> firsts;
    for (const auto& [key, index] : order) {
        if (!nextKeys.empty() && nextKeys.back() == key) continue;
        nextKeys.push_back(key);
        firsts.push_back(index);
    }
    // Back from key order to found order. If P is found at 0 and 2, Q at 1, and Q has the smaller
    // key, `firsts` is [1, 0] here and becomes [0, 1].
    std::sort(firsts.begin(), firsts.end());
    std::vector<TriggerPair> exits, enters;
    for (const TriggerPair& p : current) {
        if (!Has(nextKeys, KeyOf(p))) exits.push_back(p);
    }
    // The pairs that stand: entering ones join as they are told.
    current.clear();
    currentKeys.clear();
    for (size_t index : firsts) {
        const TriggerPair& p = found[index];
        if (Has(previousKeys, KeyOf(p))) {
            // The new copy is kept rather than last step's, so the bodies stored in the pair are
            // the latest ones.
            current.push_back(p);
            currentKeys.push_back(KeyOf(p));
        } else {
            enters.push_back(p);
        }
    }
    std::sort(currentKeys.begin(), currentKeys.end());

    // These pairs have already left `current`, so a Forget called from a handler cannot end them a
    // second time.
    for (const TriggerPair& p : exits) {
        --p.trigger->overlapCount;
        --p.other->overlapCount;
        TriggerEvents::Exit(*p.trigger, *p.other);
    }
    // Handlers may take colliders out of the world meanwhile (Forget): only pairs of
    // colliders still in it enter.
    for (const TriggerPair& p : enters) {
        if (!inWorld(*p.trigger) || !inWorld(*p.other)) continue;
        if (!Insert(currentKeys, KeyOf(p))) continue;
        // Recorded and counted before the handlers are told, so that a Forget during Enter finds
        // the pair and ends it with an exit.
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
    for (const TriggerPair& p : ended) std::erase(currentKeys, KeyOf(p));
    // Both lists are already free of these pairs when the first handler runs, so nothing it does
    // can disturb the removal.
    for (const TriggerPair& p : ended) {
        Collider& stays = p.trigger == &gone ? *p.other : *p.trigger;
        --stays.overlapCount;
        --gone.overlapCount;
        TriggerEvents::ExitTo(stays, gone);
    }
}
