// From one step's overlapping pairs to the next: exits first, then enters, each in the
// order its pairs were found, every pair once whichever way round it came.
#include "PhysicsFixture.h"

#include "physics/TriggerTracker.h"

namespace {
using Lines = std::vector<std::string>;

class TriggerTrackerTest : public PhysicsFixture {
protected:
    // The boxes and the zone really do overlap, but no test here steps the world: the log hears
    // only what the pairs handed to this tracker bring about.
    TriggerTrackerTest() {
        for (const char* name : {"A", "B", "C", "D"}) {
            BoxCollider* box = StaticBox(name, {0, 0, 0}, {1, 1, 1});
            box->gameObject().layer = 1;
            colliders.push_back(box);
        }
        zone = StaticBox("Zone", {0, 0, 0}, {4, 4, 4}, true);
        log = Log(&zone->gameObject());
    }

    // The predicate tells the tracker which colliders are in the world. With outOfWorld left null
    // it accepts them all.
    void Update(const std::vector<TriggerPair>& found, const Collider* outOfWorld = nullptr) {
        tracker.Update(found, [outOfWorld](const Collider& c) { return &c != outOfWorld; });
    }

    TriggerTracker tracker;
    std::vector<Collider*> colliders;
    BoxCollider* zone;
    TriggerLog* log;
};

TEST_F(TriggerTrackerTest, EntersAndExitsFollowThePairsInTheOrderFound) {
    // The first step gives zone and B twice and zone and A both ways round, yet yields two enters.
    // In the fourth, A leaves before C although the step before listed C first: exits follow the
    // order in which pairs entered, not the latest list.
    Collider *a = colliders[0], *b = colliders[1], *c = colliders[2], *d = colliders[3];
    const struct {
        std::vector<TriggerPair> found;
        Lines heard;  // all so far
    } steps[] = {
        {{{zone, b}, {a, zone}, {zone, b}, {zone, a}}, {"enter /B", "enter /A"}},
        {{{zone, a}, {zone, b}}, {"enter /B", "enter /A"}},
        {{{zone, c}, {zone, a}, {zone, d}}, {"enter /B", "enter /A", "exit /B", "enter /C", "enter /D"}},
        {{{zone, d}}, {"enter /B", "enter /A", "exit /B", "enter /C", "enter /D", "exit /A", "exit /C"}},
        {{}, {"enter /B", "enter /A", "exit /B", "enter /C", "enter /D", "exit /A", "exit /C", "exit /D"}},
    };
    for (const auto& step : steps) {
        Update(step.found);
        EXPECT_EQ(log->entries, step.heard);
    }
    EXPECT_EQ(zone->overlapCount, 0);
    // A was found in three steps running but is counted once, and the box keeps counts just as the
    // zone does.
    EXPECT_EQ(a->enterCount, 1);
    EXPECT_EQ(a->exitCount, 1);
}

TEST_F(TriggerTrackerTest, CollidersOutOfTheWorldNeitherEnterNorStay) {
    Collider *a = colliders[0], *b = colliders[1];
    Update({{zone, a}, {zone, b}}, b);
    EXPECT_EQ(log->entries, (Lines{"enter /A"}));
    Update({{zone, a}, {zone, b}});  // b is back: it arrives now
    EXPECT_EQ(log->entries, (Lines{"enter /A", "enter /B"}));
    // Forget reports the exit at once, without waiting for an Update, and leaves B's overlap
    // alone.
    tracker.Forget(*a);
    EXPECT_EQ(log->entries, (Lines{"enter /A", "enter /B", "exit /A"}));
    EXPECT_EQ(zone->overlapCount, 1);
    Update({{zone, b}, {zone, a}});  // a found again after it was forgotten: a new arrival
    EXPECT_EQ(log->entries, (Lines{"enter /A", "enter /B", "exit /A", "enter /A"}));
    // B now leaves first, because A's second arrival put it behind B.
    Update({});
    EXPECT_EQ(log->entries, (Lines{"enter /A", "enter /B", "exit /A", "enter /A", "exit /B", "exit /A"}));
    EXPECT_EQ(zone->overlapCount, 0);
}

}  // namespace
