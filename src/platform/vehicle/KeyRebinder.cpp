/*
 * Moves the next key or pad press to the waiting action and saves the result, raising a change
 * count that WindowInput compares to refresh its own copy.
 */
#include "KeyRebinder.h"

#include "engine/DevLog.h"

#include <strings.h>
#include <algorithm>

KeyRebinder::KeyRebinder(Engine& engine) : engine(engine), current(InputBindings::Load(engine)) {}

void KeyRebinder::Capture(InputBindings::Action action) {
    current = InputBindings::Load(engine);  // the file may have changed since (another profile)
    waiting = action;
}

bool KeyRebinder::Take(const std::string& name, bool padButton) {
    if (!waiting || name.empty()) return false;
    const InputBindings::Action action = *waiting;
    waiting.reset();
    // The cancelling Escape returns true, so the caller treats it as used up; for Pause it is an
    // ordinary key and can be bound.
    if (!padButton && strcasecmp(name.c_str(), "Escape") == 0 && action != InputBindings::Pause) return true;
    auto same = [&](const std::string& other) { return strcasecmp(other.c_str(), name.c_str()) == 0; };
    for (int a = 0; a < InputBindings::actionCount; ++a) {
        auto& list = padButton ? current[InputBindings::Action(a)].pad : current[InputBindings::Action(a)].keys;
        std::erase_if(list, same);
    }
    (padButton ? current[action].pad : current[action].keys) = {name};
    // Counted before saving, so a binding that could not be written still takes effect.
    ++changes;
    if (!current.Save(engine))
        DevLog::Error("Input bindings: {} bound to {} for now only", name, InputBindings::ActionName(action));
    return true;
}
