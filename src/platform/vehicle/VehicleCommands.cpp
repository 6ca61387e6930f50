// Scenario commands of the vehicle package:
//   keypress NAME                      a key pressed in the window (an SDL key name), as a
//                                      rebinding control waiting for a key takes it
//   drive throttle T steer S brake B   the scripted input source (T, S in -1..1, B in 0..1);
//                                      any of the three may be left out (0) and they may come in any order
#include "KeyRebinder.h"
#include "VehicleInput.h"
#include "engine/Engine.h"
#include "scenario/ScenarioCommands.h"

#include <charconv>
#include <cmath>

namespace {
using Args = std::vector<std::string>;
constexpr const char* usage = "usage: drive throttle T steer S brake B (throttle and steer -1..1, brake 0..1)";

// The whole word must be a number: "0.5" passes, but "0.5x" has text left over and "+1" fails
// because from_chars takes no plus sign. "nan" and "inf" parse and are then refused as not finite.
bool Number(const std::string& word, float& out) {
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
    return ec == std::errc() && end == word.data() + word.size() && std::isfinite(out);
}

ScenarioResult Drive(const Args& args, ScenarioContext& context) {
    if (args.empty() || args.size() % 2 != 0) return ScenarioResult::Bad(usage);
    DriveInput input;
    bool seen[3] = {false, false, false};
    for (size_t i = 0; i < args.size(); i += 2) {
        const std::string& name = args[i];
        const int which = name == "throttle" ? 0 : name == "steer" ? 1 : name == "brake" ? 2 : -1;
        if (which < 0) return ScenarioResult::Bad("drive: unknown input " + name + "; " + usage);
        if (seen[which]) return ScenarioResult::Bad("drive: " + name + " given twice");
        seen[which] = true;
        float value = 0.0f;
        if (!Number(args[i + 1], value))
            return ScenarioResult::Bad("drive: " + name + " needs a number, got " + args[i + 1]);
        const float low = which == 2 ? 0.0f : -1.0f;
        if (value < low || value > 1.0f) {
            return ScenarioResult::Bad("drive: " + name + " " + args[i + 1] + " is outside " +
                                       (which == 2 ? "0..1" : "-1..1"));
        }
        (which == 0 ? input.throttle : which == 1 ? input.steer : input.brake) = value;
    }
    VehicleInput& vehicleInput = context.engine.Service<VehicleInput>();
    vehicleInput.scripted().Set(input);
    vehicleInput.UseScripted();
    return ScenarioResult::Ok();
}

ScenarioResult KeyPress(const Args& args, ScenarioContext& context) {
    if (args.size() != 1) return ScenarioResult::Bad("usage: keypress KEY-NAME");
    context.engine.Service<KeyRebinder>().Take(args[0], false);
    return ScenarioResult::Ok();
}

const bool registered = [] {
    ScenarioCommands::Register("drive", Drive);
    ScenarioCommands::Register("keypress", KeyPress);
    return true;
}();
}  // namespace
