#pragma once
#include <functional>
#include <string>
#include <string_view>

class TypeInfo;

// Process-wide objects a scenario names as `@Type` (`@Time`, `@GameController`).
// A provider hands out the object and the type table that describes it; it may
// create the object on first use.
namespace GlobalObjects {

struct Target {
    void* object = nullptr;  // as the table's accessors take it
    const TypeInfo* type = nullptr;
};

void Register(std::string name, std::function<Target()> provider);
// The object for `name`, or an empty target when nothing provides it.
Target Find(std::string_view name);

}  // namespace GlobalObjects
