// Scenario commands of the physics:
//   enter TRIGGER-PATH COLLIDER-PATH   the collider enters the trigger volume (physics bypassed)
//   exit TRIGGER-PATH COLLIDER-PATH    ... and leaves it
//   teleport OBJECT-PATH MARKER-PATH   places the object at the marker; its bodies stop there
#include "Collider.h"
#include "PhysicsWorld.h"
#include "TriggerEvents.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "scenario/ScenarioCommands.h"

namespace {
using Args = std::vector<std::string>;

GameObject* Find(ScenarioContext& context, const std::string& path, ScenarioResult& result) {
    GameObject* object = context.FindObject(path);
    if (!object) result = ScenarioResult::Bad("no object at " + path);
    return object;
}

// The object's trigger collider (isTrigger), or null.
Collider* TriggerOn(GameObject& object) {
    for (Collider* c : object.GetComponents<Collider>()) {
        if (!c->IsDestroying() && c->isTrigger) return c;
    }
    return nullptr;
}

// The object's first solid collider, or else its first trigger; null when it has none.
Collider* MoverOn(GameObject& object) {
    Collider* first = nullptr;
    for (Collider* c : object.GetComponents<Collider>()) {
        if (c->IsDestroying()) continue;
        if (!c->isTrigger) return c;
        if (!first) first = c;
    }
    return first;
}

// Tells `report` (an enter or an exit) about the trigger and the collider the arguments name.
ScenarioResult Report(const Args& args, ScenarioContext& context, const char* usage,
                      void (*report)(Collider& trigger, Collider& other)) {
    if (args.size() != 2) return ScenarioResult::Bad(usage);
    ScenarioResult result;
    GameObject* volume = Find(context, args[0], result);
    if (!volume) return result;
    GameObject* mover = Find(context, args[1], result);
    if (!mover) return result;
    Collider* trigger = TriggerOn(*volume);
    if (!trigger) return ScenarioResult::Bad("no trigger collider (isTrigger true) on " + args[0]);
    Collider* other = MoverOn(*mover);
    if (!other) return ScenarioResult::Bad("no collider on " + args[1]);
    report(*trigger, *other);
    return ScenarioResult::Ok();
}

ScenarioResult Teleport(const Args& args, ScenarioContext& context) {
    if (args.size() != 2) return ScenarioResult::Bad("usage: teleport OBJECT-PATH MARKER-PATH");
    ScenarioResult result;
    GameObject* object = Find(context, args[0], result);
    if (!object) return result;
    GameObject* marker = Find(context, args[1], result);
    if (!marker) return result;
    object->transform.PlaceAt(marker->transform);
    context.engine.Service<PhysicsWorld>().Teleport(*object);
    return ScenarioResult::Ok();
}

const bool registered = [] {
    ScenarioCommands::Register("enter", [](const Args& a, ScenarioContext& c) {
        return Report(a, c, "usage: enter TRIGGER-PATH COLLIDER-PATH", TriggerEvents::Enter);
    });
    ScenarioCommands::Register("exit", [](const Args& a, ScenarioContext& c) {
        return Report(a, c, "usage: exit TRIGGER-PATH COLLIDER-PATH", TriggerEvents::Exit);
    });
    ScenarioCommands::Register("teleport", Teleport);
    return true;
}();
}  // namespace
