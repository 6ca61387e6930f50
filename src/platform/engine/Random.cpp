/*
 * Turns raw 32-bit draws into ranged integers and floats by plain arithmetic, so the results
 * depend on the seed and the order of calls.
 */
#include "Random.h"

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Widened before subtracting, as max - min can overflow an int.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    // Rejection keeps every value equally likely.
    const uint64_t limit = (uint64_t(1) << 32) - ((uint64_t(1) << 32) % span);
    uint64_t draw;
    do {
        draw = engine();
    } while (draw >= limit);
    return static_cast<int>(min + static_cast<int64_t>(draw % span));
}

// Keeps the top 24 bits, which a float holds exactly.
float Random::Value() { return static_cast<float>(engine() >> 8) / static_cast<float>((1u << 24) - 1); }

float Random::Range(float min, float max) { return min + (max - min) * Value(); }
