/*
 * Drives the frame loop and carries out waking, ordering and destruction for the engine's objects.
 * RunFrame is the spine: each phase walks a cached component list that Ordered rebuilds after
 * StructureChanged has marked it stale. Activation runs at once through WakeAll, while Start waits
 * behind the pendingStarts flag for RunPendingStarts. Destroy only marks and queues; EndOfFrame
 * drains the queues, so the pointers a phase is walking stay valid until the phases are over.
 * Lookups share VisitActive and leave the cached lists alone.
 */
#include "Engine.h"

#include "DevLog.h"
#include "GameObject.h"
#include "LifecycleKey.h"
#include "Scene.h"
#include "TypeInfo.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace {
// Parents come before their children, and siblings keep their order. With `activeOnly`, an
// inactive object cuts off its whole subtree.
void CollectDepthFirst(GameObject& object, std::vector<Component*>& out, bool activeOnly) {
    if (activeOnly && !object.activeInHierarchy()) return;
    for (auto& c : object.components()) out.push_back(c.get());
    for (auto& child : object.children()) CollectDepthFirst(*child, out, activeOnly);
}

// The sort must be stable: components with equal execution order keep the hierarchy order they
// were collected in. Orders 0, -10, 0 become -10, 0, 0 with the two zeros still in their first
// sequence.
void SortByExecutionOrder(std::vector<Component*>& components) {
    std::stable_sort(components.begin(), components.end(),
                     [](Component* a, Component* b) { return a->executionOrder() < b->executionOrder(); });
}
}  // namespace

Engine::Engine() { SetFixedFrameRate(60.0f); }

// Scenes go first, so OnDestroy handlers can still reach services; the fixed-step hooks go before
// the services they may refer to. The clock is a member and outlives this body, so DevLog lets go
// of it while it still exists.
Engine::~Engine() {
    scenes.Shutdown();
    fixedStepHooks.clear();
    DestroyServices();
    DevLog::ForgetClock(clock);
}

// `service` has lost its static type but still carries the deleter of the real one, so releasing
// it runs the right destructor. `raw` must point to exactly the type behind `key`, because
// FindService casts the slot straight back.
void Engine::AddService(int key, std::shared_ptr<void> service, void* raw) {
    const auto slot = static_cast<size_t>(key);
    // Key 5 with two slots grows the table to six; the slots between stay null, which FindService
    // reports as not made.
    if (slot >= serviceSlots.size()) serviceSlots.resize(slot + 1, nullptr);
    serviceSlots[slot] = raw;
    servicesMade.push_back({key, std::move(service)});
}

void Engine::DestroyServices() {
    // A service may reach for an older one while it goes: the newest go first, and
    // each is no longer found once it starts going.
    while (!servicesMade.empty()) {
        // The entry is off both lists before the destructor runs in reset(). If that destructor
        // makes another service, it lands in servicesMade and the loop takes it down too.
        std::shared_ptr<void> going = std::move(servicesMade.back().service);
        serviceSlots[static_cast<size_t>(servicesMade.back().key)] = nullptr;
        servicesMade.pop_back();
        going.reset();
    }
    serviceSlots.clear();
}

// Replaces whatever frame source is installed; `framesPerSecond` must be above zero. At 60, each
// frame reports about 0.0167 s however long it really took.
void Engine::SetFixedFrameRate(float framesPerSecond) {
    const float seconds = 1.0f / framesPerSecond;
    frameSource = [seconds] { return seconds; };
}

const std::vector<Component*>& Engine::Ordered() {
    if (orderDirty) {
        order.clear();
        for (Scene* scene : {scenes.activeScene(), &scenes.persistentScene()}) {
            if (!scene) continue;
            // Inactive objects are listed as well. RunPhase filters by stage, so switching objects
            // on or off needs no rebuild.
            for (auto& root : scene->roots()) CollectDepthFirst(*root, order, false);
        }
        SortByExecutionOrder(order);
        updateOrder.clear();
        fixedUpdateOrder.clear();
        lateUpdateOrder.clear();
        for (Component* c : order) {
            const TypeInfo* type = c->typeInfo();
            // Without type information there is no telling which hooks a component has, so it
            // joins all three lists. Filtering the sorted list keeps each phase in execution
            // order.
            if (!type || type->hasUpdate) updateOrder.push_back(c);
            if (!type || type->hasFixedUpdate) fixedUpdateOrder.push_back(c);
            if (!type || type->hasLateUpdate) lateUpdateOrder.push_back(c);
        }
        orderDirty = false;
    }
    return order;
}

const std::vector<Component*>& Engine::OrderedWithUpdate() {
    // Called for its side effect: it refreshes the filtered lists if the structure has changed.
    Ordered();
    return updateOrder;
}

const std::vector<Component*>& Engine::OrderedWithFixedUpdate() {
    Ordered();
    return fixedUpdateOrder;
}

const std::vector<Component*>& Engine::OrderedWithLateUpdate() {
    Ordered();
    return lateUpdateOrder;
}

template <class Hook>
void Engine::RunPhase(const std::vector<Component*>& ordered, Hook hook) {
    for (size_t i = 0; i < ordered.size(); ++i) {
        // The stage is read just before each call, so a component stopped by an earlier one in the
        // same phase is skipped.
        if (ordered[i]->stage() == Component::Stage::Running) hook(*ordered[i]);
    }
}

void Engine::Frame() { RunFrame(); }

void Engine::RunFrame() {
    RunFixedSteps(clock.Advance(frameSource()));
    if (clock.droppedThisFrame() > 0.0 && !fixedStepsDropReported) {
        DevLog::Warn(
            "Fixed steps fell behind: {:.2f} s of game time dropped in frame {} (at most {} steps a frame; "
            "reported once)",
            clock.droppedThisFrame(), clock.frameCount, Clock::maxFixedStepsPerFrame);
        fixedStepsDropReported = true;
    }

    // The batch is taken out first, so an event posted by a running event waits for the next frame
    // instead of growing the list under the loop.
    auto events = std::move(postedEvents);
    postedEvents.clear();
    for (auto& event : events) event();

    // Starts come after the events and right before Update, so a component woken by an event gets
    // its Start ahead of this frame's Update. One woken later in the frame waits for the next.
    RunPendingStarts();
    RunPhase(OrderedWithUpdate(), [](Component& c) { c.Update(); });
    routines.ResumeDue();
    delayedCalls.RunDue();
    RunPhase(OrderedWithLateUpdate(), [](Component& c) { c.LateUpdate(); });
    if (drawHook) drawHook();
    EndOfFrame();
}

void Engine::RunFrames(int count) {
    for (int i = 0; i < count; ++i) Frame();
}

void Engine::RunSeconds(double seconds) {
    // The small slack keeps rounding in the summed time from costing an extra frame when it ends a
    // hair short of the target. Zero or negative `seconds` runs no frame.
    const double end = clock.unscaledTime + seconds - 1e-9;
    while (clock.unscaledTime < end) Frame();
}

void Engine::RunFixedSteps(int steps) {
    for (int step = 0; step < steps; ++step) {
        // The list is fetched anew for each step, so a component made in one step can take part in
        // the next.
        RunPhase(OrderedWithFixedUpdate(), [](Component& c) { c.FixedUpdate(); });
        for (auto& hook : fixedStepHooks) hook();
    }
}

void Engine::RunPendingStarts() {
    // A Start may enable or create components whose Start is due this frame too.
    for (int round = 0; pendingStarts && round < 16; ++round) {
        // Cleared before the walk, so a Start that makes another one due sets it again and earns a
        // further round. After 16 rounds the flag stays set and the rest wait for the next frame.
        pendingStarts = false;
        const auto& ordered = Ordered();
        for (size_t i = 0; i < ordered.size(); ++i) ordered[i]->RunStart(LifecycleKey{});
    }
}

void Engine::Wake(Component& c, const LifecycleKey& key) {
    if (c.Wake(key)) pendingStarts = true;
}

void Engine::WakeAll(std::vector<Component*> components) {
    SortByExecutionOrder(components);
    // Waking runs component code that may remove others still to come; a Ref yields null for
    // those, where a plain pointer would dangle.
    std::vector<Ref<Component>> refs(components.begin(), components.end());
    for (auto& ref : refs) {
        if (Component* c = ref.Get()) Wake(*c, LifecycleKey{});
    }
}

// The states below `root` must be settled before this call, since they decide who is collected. A
// child switched off by its own flag stays asleep until that flag changes.
void Engine::OnActivated(GameObject& root, const LifecycleKey&) {
    std::vector<Component*> components;
    CollectDepthFirst(root, components, true);
    WakeAll(std::move(components));
}

void Engine::ActivateScene(Scene& scene, const LifecycleKey&) {
    std::vector<Component*> components;
    for (auto& root : scene.roots()) CollectDepthFirst(*root, components, true);
    WakeAll(std::move(components));
}

void Engine::OnDeactivated(GameObject& root, const LifecycleKey&) {
    routines.StopUnder(root);
    std::vector<Component*> components;
    // Collects regardless of activity: `root` is already inactive here, so an active-only walk
    // would return nothing.
    CollectDepthFirst(root, components, false);
    for (Component* c : components) c->Quiet(LifecycleKey{});
}

void Engine::Destroy(GameObject* object, float delay) {
    if (!object || object->IsDestroying()) return;
    if (delay > 0.0f) {
        // The object is not marked yet, so it can still be destroyed sooner by another call. The
        // entry then finds null or an object already being destroyed, and Destroy ignores both.
        timedDestroys.push_back({object, clock.time + delay});
        return;
    }
    object->MarkDestroying(LifecycleKey{});
    destroyQueue.emplace_back(object);
}

void Engine::Destroy(Component* component) {
    if (!component || component->IsDestroying()) return;
    component->gameObject().MarkComponentDestroying(*component, LifecycleKey{});
    componentDestroyQueue.emplace_back(component);
}

void Engine::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    while (object->parent()) object = object->parent();
    if (&object->scene() != &scenes.persistentScene()) object->MoveTo(scenes.persistentScene());
}

void Engine::CallOnDestroy(GameObject& object) {
    for (auto& c : object.components()) c->RunOnDestroy(LifecycleKey{});
    for (auto& child : object.children()) CallOnDestroy(*child);
}

void Engine::FinalizeDestroy(GameObject& object) {
    // Must be read before Leave, which overwrites the state it depends on.
    const bool wasActive = object.activeInHierarchy();
    object.Leave(LifecycleKey{});
    if (wasActive) OnDeactivated(object, LifecycleKey{});
    CallOnDestroy(object);
    // Holds the whole subtree until this function returns, so the memory goes only after every
    // OnDestroy has run and the cached order is marked stale.
    std::unique_ptr<GameObject> owned = object.DetachFromOwner(LifecycleKey{});
    StructureChanged(LifecycleKey{});
}

void Engine::UnloadScene(Scene& scene, const LifecycleKey&) {
    // Stopped here in one pass: object by object, every root would walk every routine.
    routines.StopInScene(scene);
    while (!scene.roots().empty()) FinalizeDestroy(*scene.roots().back());
}

void Engine::EndOfFrame() {
    for (size_t i = 0; i < timedDestroys.size();) {
        if (clock.time + 1e-6 >= timedDestroys[i].due) {
            Destroy(timedDestroys[i].object.Get());
            // The next entry slides into index i, so i does not advance. Destroy without a delay
            // never adds to this list.
            timedDestroys.erase(timedDestroys.begin() + static_cast<long>(i));
        } else {
            ++i;
        }
    }
    // Destroying may run OnDestroy handlers that destroy more; drain until quiet.
    while (!componentDestroyQueue.empty() || !destroyQueue.empty()) {
        // Handlers append to the emptied queue, and the outer loop picks those up in its next
        // pass.
        auto components = std::move(componentDestroyQueue);
        componentDestroyQueue.clear();
        for (auto& ref : components) {
            Component* c = ref.Get();
            if (!c) continue;
            const LifecycleKey key{};
            c->Quiet(key);
            routines.StopOwnedBy(*c);
            c->RunOnDestroy(key);
            // Frees the component, so nothing may touch `c` after this.
            c->gameObject().RemoveComponent(*c, key);
            StructureChanged(LifecycleKey{});
        }
        auto objects = std::move(destroyQueue);
        destroyQueue.clear();
        for (auto& ref : objects) {
            // If a parent and its child are both queued and the parent goes first, the child dies
            // with it and its Ref gives null here.
            if (GameObject* o = ref.Get()) FinalizeDestroy(*o);
        }
    }
    scenes.EndOfFrame();
}

void Engine::VisitActive(const std::function<bool(GameObject&)>& visit) const {
    std::vector<GameObject*> stack;
    for (Scene* scene : {scenes.activeScene(), &scenes.persistentScene()}) {
        if (!scene) continue;
        // Pushed in reverse because the stack pops from its end: roots A, B are pushed as B, A and
        // visited as A, B.
        for (auto it = scene->roots().rbegin(); it != scene->roots().rend(); ++it) stack.push_back(it->get());
        while (!stack.empty()) {
            GameObject* o = stack.back();
            stack.pop_back();
            if (!o->activeInHierarchy()) continue;
            if (!visit(*o)) return;
            for (auto it = o->children().rbegin(); it != o->children().rend(); ++it) stack.push_back(it->get());
        }
    }
}

GameObject* Engine::Find(std::string_view name) const {
    GameObject* found = nullptr;
    VisitActive([&](GameObject& o) {
        if (o.name == name) found = &o;
        return !found;
    });
    return found;
}

std::vector<GameObject*> Engine::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> found;
    VisitActive([&](GameObject& o) {
        if (o.tag == tag) found.push_back(&o);
        return true;
    });
    return found;
}

GameObject* Engine::FindWithTag(std::string_view tag) const {
    auto all = FindGameObjectsWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

GameObject* Engine::FindByPath(std::string_view path) const {
    if (Scene* scene = scenes.activeScene()) {
        if (GameObject* found = scene->FindByPath(path)) return found;
    }
    return scenes.persistentScene().FindByPath(path);
}
