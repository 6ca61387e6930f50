#pragma once
#include "engine/Random.h"

#include <cstdint>
#include <string>

class Engine;
class GameObject;

// Plays the loaded scene as a monkey would, from one seed: random driving that
// changes every second or so, clicks on whichever button is clickable, pauses and
// resumes, and now and then a fresh load of a scene of the build list.
class Monkey {
public:
    Monkey(Engine& engine, uint32_t seed) : engine(engine), random(seed) {}

    // One frame's worth of mischief; call before each frame.
    void Act();

    // Empty when every transform of every loaded object is finite, else the first
    // object's path that is not.
    std::string FirstNonFiniteTransform() const;
    // A digest of the game's state: the clock, every object's name, active flag and
    // world pose, and the gold in the store.
    uint64_t StateHash() const;

private:
    void Drive();
    void ClickSomething();
    void TogglePause();
    void LoadAScene();

    Engine& engine;
    Random random;
};
