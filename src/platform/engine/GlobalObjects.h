#pragma once
#include <functional>
#include <string>
#include <string_view>

class Engine;
class TypeInfo;

// The engine-wide objects a scenario names as `@Type` (`@Time`, `@GameController`):
// each engine has its own. A provider hands out the object of the engine it is asked
// for and the type table that describes it; it may create the object on first use.
// Providers register at start-up, before any engine runs.
namespace GlobalObjects {

struct Target {
    void* object = nullptr;  // as the table's accessors take it
    const TypeInfo* type = nullptr;
};

void Register(std::string name, std::function<Target(Engine&)> provider);
// `engine`'s object for `name`, or an empty target when nothing provides it.
Target Find(Engine& engine, std::string_view name);

}  // namespace GlobalObjects
