// Scenario commands that send the window's pointer and focus events.
//   pointer down PATH        the pointer goes down at the centre of PATH's rectangle
//   pointer up PATH          and comes up there (a click when it went down there too)
//   pointer drag PATH DX DY  moves by DX, DY window pixels (y down) from where the
//                            pointer was last put (PATH's centre if nowhere yet)
//   focus lost | focus gained
//   key Pause | Camera | Reset   the window's pause, camera or reset key is pressed
// Like the window's events they arrive in the input/UI phase of the next frame. An
// object without a screen rectangle (no Canvas above it) is bad input.
#include "AppFocus.h"
#include "GameButtons.h"
#include "PointerInput.h"
#include "engine/Engine.h"
#include "scenario/ScenarioCommands.h"

#include <charconv>

namespace {
using Args = std::vector<std::string>;

bool ReadNumber(const std::string& word, float& out) {
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
    return ec == std::errc() && end == word.data() + word.size();
}

ScenarioResult Pointer(const Args& args, ScenarioContext& context) {
    const char* usage = "usage: pointer down|up PATH, or pointer drag PATH DX DY";
    if (args.size() < 2) return ScenarioResult::Bad(usage);
    const std::string& action = args[0];
    GameObject* object = context.FindObject(args[1]);
    if (!object) return ScenarioResult::Bad("no object at " + args[1]);
    PointerInput& pointer = context.engine.Service<PointerInput>();
    const std::optional<ScreenRect> rect = UILayout::ScreenRectOf(*object, pointer.screenSize);
    if (!rect) return ScenarioResult::Bad(args[1] + " is under no Canvas: it has no place on the screen");
    if (action == "down" && args.size() == 2) {
        pointer.Down(rect->Center());
    } else if (action == "up" && args.size() == 2) {
        pointer.Up(rect->Center());
    } else if (action == "drag" && args.size() == 4) {
        glm::vec2 delta;
        if (!ReadNumber(args[2], delta.x) || !ReadNumber(args[3], delta.y)) return ScenarioResult::Bad(usage);
        const glm::vec2 from = pointer.lastHanded().x >= 0.0f ? pointer.lastHanded() : rect->Center();
        pointer.Move(from + delta);
    } else {
        return ScenarioResult::Bad(usage);
    }
    return ScenarioResult::Ok();
}

ScenarioResult Focus(const Args& args, ScenarioContext& context) {
    AppFocus& focus = context.engine.Service<AppFocus>();
    if (args.size() == 1 && args[0] == "lost") {
        focus.Lost();
    } else if (args.size() == 1 && args[0] == "gained") {
        focus.Gained();
    } else {
        return ScenarioResult::Bad("usage: focus lost|gained");
    }
    return ScenarioResult::Ok();
}

ScenarioResult Key(const Args& args, ScenarioContext& context) {
    if (args.size() == 1 && args[0] == "Pause") {
        GameButtons::PressPauseKey(context.engine);
    } else if (args.size() == 1 && args[0] == "Camera") {
        GameButtons::Press(context.engine, GameButtons::camera);
    } else if (args.size() == 1 && args[0] == "Reset") {
        GameButtons::Press(context.engine, GameButtons::reset);
    } else {
        return ScenarioResult::Bad("usage: key Pause|Camera|Reset");
    }
    return ScenarioResult::Ok();
}

const bool registered = [] {
    ScenarioCommands::Register("pointer", Pointer);
    ScenarioCommands::Register("focus", Focus);
    ScenarioCommands::Register("key", Key);
    return true;
}();
}  // namespace
