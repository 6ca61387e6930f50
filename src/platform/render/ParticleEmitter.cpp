/*
 * Moves and replaces particles once a frame on scaled time. LateUpdate ages and moves the live
 * ones, drops the expired and the surplus, then turns elapsed time into new ones through Spawn,
 * which Burst shares. New particles go to the back of the list, so it stays ordered oldest first
 * and the cap takes from the front. OnEnable starts the list and the random sequence afresh.
 */
#include "ParticleEmitter.h"

#include "ParticleBudget.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/TypeTable.h"

#include <algorithm>
#include <cmath>

namespace {
const auto table = TypeTable<ParticleEmitter>("ParticleEmitter")
                       .Field("emitting", &ParticleEmitter::emitting)
                       .Field("rate", &ParticleEmitter::rate)
                       .Field("lifetime", &ParticleEmitter::lifetime)
                       .Field("speed", &ParticleEmitter::speed)
                       .Field("direction", &ParticleEmitter::direction)
                       .Field("spread", &ParticleEmitter::spread)
                       .Field("gravity", &ParticleEmitter::gravity)
                       .Field("startSize", &ParticleEmitter::startSize)
                       .Field("endSize", &ParticleEmitter::endSize)
                       .Field("startColor", &ParticleEmitter::startColor)
                       .Field("endColor", &ParticleEmitter::endColor)
                       .Field("maxParticles", &ParticleEmitter::maxParticles)
                       .Field("lowShare", &ParticleEmitter::lowShare)
                       .Field("flat", &ParticleEmitter::flat)
                       .Field("glow", &ParticleEmitter::glow)
                       .Field("seed", &ParticleEmitter::seed)
                       .Operation("Burst", &ParticleEmitter::Burst);
}  // namespace

// On low graphics 64 particles at a share of 0.3 give 19.2, rounded down to 19. A negative
// maxParticles counts as 0.
int ParticleEmitter::cap() const {
    const int top = std::max(0, maxParticles);
    return engine().Service<ParticleBudget>().high ? top
                                                   : int(std::floor(float(top) * std::clamp(lowShare, 0.0f, 1.0f)));
}

void ParticleEmitter::OnEnable() {
    random.seed(uint32_t(seed));
    live.clear();
    owed = 0.0f;
}

void ParticleEmitter::Spawn() {
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    const glm::vec3 scatter(unit(random), unit(random), unit(random));
    // A zero direction falls back to straight up, because normalising it would give NaN.
    glm::vec3 along = glm::length(direction) > 0.0f ? glm::normalize(direction) : glm::vec3(0, 1, 0);
    // The w of 0 leaves out the object's position; its scale can still change the length, hence
    // the second normalise.
    along = glm::vec3(transform().LocalToWorld() * glm::vec4(along, 0.0f));
    if (glm::length(along) > 0.0f) along = glm::normalize(along);
    const glm::vec3 heading = along + scatter * std::clamp(spread, 0.0f, 1.0f);
    const glm::vec3 velocity = glm::length(heading) > 0.0f ? glm::normalize(heading) * speed : glm::vec3(0.0f);
    if (int(live.size()) >= cap()) {
        // At the cap with nothing alive means the cap is 0, so there is nothing to replace.
        if (live.empty()) return;
        live.erase(live.begin());  // the oldest gives way
    }
    live.push_back({transform().position(), velocity, 0.0f});
}

void ParticleEmitter::Burst(int count) {
    // More than the cap would only push out particles of the same burst.
    for (int i = 0; i < std::min(count, cap()); ++i) Spawn();
}

void ParticleEmitter::LateUpdate() {
    const float dt = engine().clock.frameTime;
    if (dt <= 0.0f) return;
    for (Particle& p : live) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(live, [&](const Particle& p) { return p.age >= lifetime; });
    while (int(live.size()) > cap()) live.erase(live.begin());
    if (!emitting || rate <= 0.0f) {
        owed = 0.0f;
        return;
    }
    // The fraction carries over: at 10 a second and a frame of 0.25 s, 2.5 are owed, 2 leave and
    // 0.5 waits for the next frame.
    owed += rate * dt;
    for (; owed >= 1.0f; owed -= 1.0f) Spawn();
}
