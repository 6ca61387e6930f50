#pragma once
#include "engine/Component.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <random>
#include <vector>

// A small particle effect, as state: while `emitting`, `rate` particles a second of
// scaled game time leave the object's position along its `direction` (in the object's
// space) at `speed` metres a second, scattered up to `spread` (0 none, 1 a half sphere),
// then fall by `gravity` (world metres a second squared) and fade from `startColor` at
// `startSize` metres to `endColor` at `endSize` over `lifetime` scaled seconds. `Burst`
// adds a number at once (sparks). The live count never exceeds `cap()`: `maxParticles`
// on high graphics, `lowShare` of it on low (the engine's ParticleBudget); the oldest give way.
// Simulated in LateUpdate on scaled time with a random source of its own (seeded by
// `seed`), so a paused game freezes it and headless runs are the same every time
// without touching the game's random sequence. The renderer draws each live particle
// as a soft quad facing the camera, or lying on the ground when `flat` (skid marks);
// `glow` draws them unlit (sparks, the fuel stream).
// Scene form: { "type": "ParticleEmitter", "rate": 12, "lifetime": 1.5, "speed": 1.2,
//               "direction": [0, 1, 0], "spread": 0.3, "gravity": [0, 0.5, 0],
//               "startSize": 0.3, "endSize": 1.2, "startColor": [0.3, 0.3, 0.3, 0.6],
//               "endColor": [0.5, 0.5, 0.5, 0], "maxParticles": 48, "lowShare": 0.25 }
class ParticleEmitter : public Component {
public:
    bool emitting = true;
    float rate = 10.0f;     // particles a scaled second
    float lifetime = 1.0f;  // scaled seconds
    float speed = 1.0f;     // metres a second
    glm::vec3 direction{0.0f, 1.0f, 0.0f};
    float spread = 0.2f;  // 0..1
    glm::vec3 gravity{0.0f};
    float startSize = 0.2f, endSize = 0.6f;  // metres
    glm::vec4 startColor{1.0f}, endColor{1.0f, 1.0f, 1.0f, 0.0f};
    int maxParticles = 64;  // on high graphics
    float lowShare = 0.3f;  // of maxParticles on low graphics
    bool flat = false;
    bool glow = false;
    int seed = 1;

    struct Particle {
        glm::vec3 position, velocity;
        float age = 0.0f;  // scaled seconds
    };
    const std::vector<Particle>& particles() const { return live; }
    // The most that live at once under the current graphics setting.
    int cap() const;
    // Adds `count` particles now (within the cap), emitting or not.
    void Burst(int count);
    // How far through its life a particle is, 0 to 1.
    float Age01(const Particle& p) const { return lifetime > 0.0f ? p.age / lifetime : 1.0f; }

    void OnEnable() override;
    void LateUpdate() override;

private:
    void Spawn();
    std::vector<Particle> live;
    std::mt19937 random;
    float owed = 0.0f;  // particles due but not yet emitted
};
