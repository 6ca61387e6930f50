#pragma once
#include "InputBindings.h"

#include <optional>
#include <string>

class Engine;

// Rebinding the window's keys and pad buttons from the game's own screens: a control
// asks for the next press (`Capture`), the window hands that press over (`Take`)
// instead of acting on it, and the action is bound to it alone and saved to
// "input.json" at once. The key or button leaves any other action that had it, so one
// press never does two things. Escape while waiting cancels. An engine service.
class KeyRebinder {
public:
    explicit KeyRebinder(Engine& engine);

    void Capture(InputBindings::Action action);
    void Cancel() { waiting.reset(); }
    std::optional<InputBindings::Action> capturing() const { return waiting; }

    // The press a capture waits for: a key (SDL key name) or pad button (SDL game
    // controller button name). False, doing nothing, when no capture waits.
    bool Take(const std::string& name, bool padButton);

    // The bindings in use: as the profile's file holds them, and each change since.
    const InputBindings& bindings() const { return current; }
    // Counts the changes, so that readers know when to read `bindings` again.
    int version() const { return changes; }

private:
    Engine& engine;
    InputBindings current;
    std::optional<InputBindings::Action> waiting;
    int changes = 0;
};
