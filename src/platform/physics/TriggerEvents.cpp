/*
 * Turns a trigger report into counter changes and component callbacks. Counters, and on an enter
 * the last-entered paths, change before a handler runs, so handlers read the new values. The
 * trigger's side is told first, then the other's, except that an exit to one side touches that
 * side alone.
 */
#include "TriggerEvents.h"

#include "Collider.h"
#include "RigidBody.h"
#include "engine/GameObject.h"

#include <vector>

namespace {
enum class Report {
    Enter,
    Exit
};

void TellObject(GameObject& object, Collider& other, Report report) {
    // Handlers may add or destroy components: walk the list as it was.
    std::vector<Ref<Component>> recipients;
    for (auto& c : object.components()) recipients.emplace_back(c.get());
    for (auto& ref : recipients) {
        Component* c = ref.Get();
        // Checked at each turn, since an earlier handler may have destroyed or disabled this
        // component.
        if (!c || c->IsDestroying() || !c->isActiveAndEnabled()) continue;
        if (report == Report::Enter) {
            c->OnTriggerEnter(other);
        } else {
            c->OnTriggerExit(other);
        }
    }
}

// The collider's own object hears it, and the object of the body it is part of.
void TellSide(Collider& self, Collider& other, Report report) {
    GameObject& own = self.gameObject();
    RigidBody* body = self.attachedRigidBody();
    GameObject* bodyObject = body ? &body->gameObject() : nullptr;
    TellObject(own, other, report);
    // A collider sitting on its body's own object would otherwise hear the same report twice.
    if (bodyObject && bodyObject != &own) TellObject(*bodyObject, other, report);
}
}  // namespace

namespace TriggerEvents {

void Enter(Collider& trigger, Collider& other) {
    ++trigger.enterCount;
    ++other.enterCount;
    trigger.lastEntered = other.gameObject().Path();
    other.lastEntered = trigger.gameObject().Path();
    TellSide(trigger, other, Report::Enter);
    TellSide(other, trigger, Report::Enter);
}

void Exit(Collider& trigger, Collider& other) {
    ++trigger.exitCount;
    ++other.exitCount;
    TellSide(trigger, other, Report::Exit);
    TellSide(other, trigger, Report::Exit);
}

void ExitTo(Collider& stays, Collider& gone) {
    ++stays.exitCount;
    TellSide(stays, gone, Report::Exit);
}

}  // namespace TriggerEvents
