/*
 * Plays a running engine at random and measures what comes of it. Each Act draws one number from
 * the seeded generator and lets separate slices of its range pick at most one action, which may
 * draw more. The button search, the finiteness check and the state hash share one walk over the
 * object tree. The hash covers values and no addresses, so two runs from the same seed can be
 * compared.
 */
#include "Monkey.h"

#include "engine/Engine.h"
#include "engine/Scene.h"
#include "store/PlayerPrefs.h"
#include "ui/Button.h"
#include "vehicle/VehicleInput.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

namespace {
// Depth-first over every object of the current scene, then of the surviving ones.
void VisitAll(const Engine& engine, const std::function<void(const GameObject&)>& visit) {
    // Roots and children are pushed in reverse so that the first one pops first, and parents come
    // before their children. The persistent roots go on last and so pop first. The hash depends on
    // this order.
    std::vector<const GameObject*> stack;
    for (const Scene* scene : {engine.scenes.activeScene(), &engine.scenes.persistentScene()}) {
        if (!scene) continue;
        for (auto it = scene->roots().rbegin(); it != scene->roots().rend(); ++it) stack.push_back(it->get());
    }
    while (!stack.empty()) {
        const GameObject* object = stack.back();
        stack.pop_back();
        visit(*object);
        for (auto it = object->children().rbegin(); it != object->children().rend(); ++it) stack.push_back(it->get());
    }
}

bool Finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool Finite(const glm::quat& q) { return std::isfinite(q.w) && Finite(glm::vec3(q.x, q.y, q.z)); }

// FNV-1a, 64 bits.
struct Digest {
    uint64_t value = 14695981039346656037ull;
    void Add(const void* data, size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) value = (value ^ bytes[i]) * 1099511628211ull;
    }
    template <class T>
    void Add(const T& plain) {
        // Hashes the raw bytes, so T must be plain data without padding or pointers; 0.0 and -0.0
        // give different digests.
        Add(&plain, sizeof plain);
    }
};
}  // namespace

void Monkey::Act() {
    const float roll = random.Value();
    // The slices must not overlap: driving takes 0 to 0.0167, a scene load 0.25 to 0.25005, a
    // pause toggle 0.5 to at most 0.5083, and a click the part above 0.9889.
    if (roll < 1.0f / 60.0f) Drive();
    if (roll > 1.0f - 1.0f / 90.0f) ClickSomething();
    // Pauses are short: one every ten seconds or so, over after about two.
    const bool paused = engine.clock.timeScale == 0.0f;
    if (roll > 0.5f && roll < 0.5f + (paused ? 1.0f / 120.0f : 1.0f / 600.0f)) TogglePause();
    if (roll > 0.25f && roll < 0.25f + 1.0f / 20000.0f) LoadAScene();
}

void Monkey::Drive() {
    DriveInput input;
    input.throttle = random.Range(-0.4f, 1.0f);
    input.steer = random.Range(-1.0f, 1.0f);
    input.brake = random.Value() < 0.2f ? random.Value() : 0.0f;
    VehicleInput& vehicleInput = engine.Service<VehicleInput>();
    vehicleInput.scripted().Set(input);
    vehicleInput.UseScripted();
}

void Monkey::ClickSomething() {
    // Buttons are gathered first and clicked after the walk, since a click may change the tree
    // whose raw pointers the walk holds.
    std::vector<Button*> clickable;
    VisitAll(engine, [&clickable](const GameObject& object) {
        for (Button* button : object.GetComponents<Button>()) {
            if (button->IsClickable()) clickable.push_back(button);
        }
    });
    if (!clickable.empty())
        clickable[static_cast<size_t>(random.Range(0, static_cast<int>(clickable.size())))]->Click();
}

void Monkey::TogglePause() { engine.clock.timeScale = engine.clock.timeScale == 0.0f ? 1.0f : 0.0f; }

void Monkey::LoadAScene() {
    const auto& scenes = engine.scenes.BuildList();
    if (scenes.empty()) return;
    engine.scenes.LoadScene(scenes[static_cast<size_t>(random.Range(0, static_cast<int>(scenes.size())))].name);
}

std::string Monkey::FirstNonFiniteTransform() const {
    std::string bad;
    VisitAll(engine, [&bad](const GameObject& object) {
        const Transform& t = object.transform;
        // World values are checked too: finite local values can still overflow when combined
        // through the parents.
        const bool finite = Finite(t.localPosition()) && Finite(t.localRotation()) && Finite(t.localScale()) &&
                            Finite(t.position()) && Finite(t.rotation());
        if (!finite && bad.empty()) bad = object.Path();
    });
    return bad;
}

uint64_t Monkey::StateHash() const {
    Digest digest;
    digest.Add(engine.clock.frameCount);
    digest.Add(engine.clock.time);
    VisitAll(engine, [&digest](const GameObject& object) {
        digest.Add(object.name.data(), object.name.size());
        digest.Add(object.activeSelf());
        digest.Add(object.transform.position());
        digest.Add(object.transform.rotation());
    });
    digest.Add(PlayerPrefs::GetInt(engine, "Gold"));
    return digest.value;
}
