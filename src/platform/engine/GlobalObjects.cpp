/*
 * Maps a global name to a function that hands out an engine's object together with its type table.
 * Registration fills one process-wide map during static initialisation, and a lookup calls the
 * stored function with the engine asked for, so the map is shared while the clock comes from that
 * engine. The clock is registered here as "Time".
 */
#include "GlobalObjects.h"

#include "Clock.h"
#include "Engine.h"
#include "TypeTable.h"

#include <fmt/format.h>

#include <map>

namespace GlobalObjects {
namespace {
// A function-local static is built on the first call, so registrations from other files' static
// initialisers work in whatever order they run.
std::map<std::string, std::function<Target(Engine&)>, std::less<>>& Providers() {
    static std::map<std::string, std::function<Target(Engine&)>, std::less<>> providers;
    return providers;
}

// The scale passes through a float, so 0.1 written reads back as about 0.1000000015.
const auto clockTable = TypeTable<Clock>("Time")
                            .Property<double>(
                                "timeScale", [](const Clock& c) { return static_cast<double>(c.timeScale); },
                                [](Clock& c, double scale) { c.timeScale = static_cast<float>(scale); },
                                [](const double& scale) {
                                    return Clock::ValidTimeScale(scale)
                                               ? std::string()
                                               : fmt::format("{}, got {:g}", Clock::TimeScaleRange(), scale);
                                })
                            .Reading("time", &Clock::time)
                            .Reading("unscaledTime", &Clock::unscaledTime)
                            .Reading("frameTime", &Clock::frameTime)
                            .Reading("frameCount", &Clock::frameCount);

const bool timeRegistered = [] {
    Register("Time", [](Engine& engine) { return Target{&engine.clock, TypeInfo::Find("Time")}; });
    return true;
}();
}  // namespace

// A name registered twice keeps the later provider.
void Register(std::string name, std::function<Target(Engine&)> provider) {
    Providers()[std::move(name)] = std::move(provider);
}

Target Find(Engine& engine, std::string_view name) {
    auto& providers = Providers();
    auto it = providers.find(name);
    return it == providers.end() ? Target{} : it->second(engine);
}

}  // namespace GlobalObjects
