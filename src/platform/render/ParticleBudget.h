#pragma once
class Engine;

// How many particles the graphics setting allows, for every ParticleEmitter of one
// engine: all of each emitter's `maxParticles` when `high`, its `lowShare` of them when
// not. Whoever applies the graphics setting (the window) sets it; high until then.
struct ParticleBudget {
    explicit ParticleBudget(Engine&) {}
    bool high = true;
};
