#pragma once
#include <cstdint>
#include <random>

// The game's random source. Seedable, and the same sequence on every platform
// (the standard distributions are not, so the ranges are computed here).
class Random {
public:
    explicit Random(uint32_t seed = 5489u) : engine(seed) {}
    void Seed(uint32_t seed) { engine.seed(seed); }

    // An integer in [min, max): max itself never comes. Returns min when max <= min.
    int Range(int min, int max);
    // A float in [min, max], both ends included.
    float Range(float min, float max);
    // A float in [0, 1].
    float Value();

private:
    std::mt19937 engine;
};
