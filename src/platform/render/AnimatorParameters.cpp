/*
 * Translates animator parameters between scene values and typed entries. Declarations build a new
 * list of names, kinds and starting values; AnimatorValues then changes values in a list that
 * already has its kinds, so declarations have to be read first. ReadValue does the checking for
 * both. Both readers work on a separate list and hand it over only when every entry was accepted,
 * so a failed read leaves the target as it was.
 */
#include "AnimatorParameters.h"

#include <array>
#include <cmath>

namespace {
using Kind = AnimatorParameter::Kind;
// In the order of the Kind enum: positions are cast to Kind when reading and back when writing, so
// "int" at 2 must be Kind::Int.
constexpr std::array<const char*, 4> kindNames{"bool", "trigger", "int", "float"};

// Leaves `kind` alone when `v` is not a string or names no kind.
bool KindFromName(const Value& v, Kind& kind) {
    for (size_t i = 0; i < kindNames.size(); ++i) {
        if (v.IsString() && v.AsString() == kindNames[i]) {
            kind = static_cast<Kind>(i);
            return true;
        }
    }
    return false;
}

// Reads `v` as a value of `p`'s kind into `p.value`.
bool ReadValue(const Value& v, AnimatorParameter& p, std::string& error) {
    const bool flag = p.kind == Kind::Bool || p.kind == Kind::Trigger;
    if (flag && v.IsBool()) {
        p.value = v.AsBool() ? 1.0 : 0.0;
        return true;
    }
    if (flag) {
        error = p.name + ": expected boolean, got " + std::string(v.KindName()) + " " + v.ToText();
        return false;
    }
    // Int parameters must fit an int and float ones a float, as the setters take them.
    std::string problem;
    // `whole` and `real` only serve the check that the number fits; their contents are dropped.
    int whole = 0;
    float real = 0.0f;
    const bool fits = p.kind == Kind::Int ? FieldTraits<int>::Read(v, whole, ResolveContext{}, problem)
                                          : FieldTraits<float>::Read(v, real, ResolveContext{}, problem);
    if (!fits) {
        error = p.name + ": " + problem;
        return false;
    }
    // Takes the number from `v` rather than from `real`, so a float parameter given 0.1 keeps the
    // double 0.1 without rounding to float.
    p.value = v.AsNumber();
    return true;
}

Value WriteValue(const AnimatorParameter& p) {
    if (p.kind == Kind::Bool || p.kind == Kind::Trigger) return Value(p.value != 0.0);
    return Value(p.value);
}

// Takes the short form ("bool") and the map form alike. The kind has to be settled before the
// default is read, since ReadValue checks against it: {"type": "float", "default": 1.5} sets
// Float, then 1.5. With no default the value stays 0.
bool ReadDeclaration(const std::string& name, const Value& v, AnimatorParameter& p, std::string& error) {
    p = {name, Kind::Bool, 0.0};
    const Value* type = v.IsMap() ? v.Find("type") : &v;
    if (!type || !KindFromName(*type, p.kind)) {
        error = name + ": expected \"bool\", \"trigger\", \"int\", \"float\" or {\"type\": ..., \"default\": ...}";
        return false;
    }
    const Value* start = v.IsMap() ? v.Find("default") : nullptr;
    return !start || ReadValue(*start, p, error);
}
}  // namespace

// The pointer reaches into `items` and goes stale when that list is replaced or grows.
AnimatorParameter* AnimatorParameters::Find(std::string_view name) {
    for (auto& p : items) {
        if (p.name == name) return &p;
    }
    return nullptr;
}

const AnimatorParameter* AnimatorParameters::Find(std::string_view name) const {
    return const_cast<AnimatorParameters*>(this)->Find(name);
}

bool FieldTraits<AnimatorParameters>::Read(const Value& v, AnimatorParameters& out, const ResolveContext&,
                                           std::string& error) {
    if (!v.IsMap()) return FieldDetail::Mismatch(v, "map of parameter names to kinds", error);
    AnimatorParameters read;
    const Value::Map& map = v.AsMap();
    for (size_t i = 0; i < map.keys.size(); ++i) {
        AnimatorParameter p;
        if (!ReadDeclaration(map.keys[i], map.values[i], p, error)) return false;
        read.items.push_back(std::move(p));
    }
    out = std::move(read);
    return true;
}

// Writes kinds only; current values go out through AnimatorValues.
Value FieldTraits<AnimatorParameters>::Write(const AnimatorParameters& in) {
    Value::Map map;
    for (auto& p : in.items) {
        map.keys.push_back(p.name);
        map.values.emplace_back(kindNames[static_cast<size_t>(p.kind)]);
    }
    return Value(std::move(map));
}

bool FieldTraits<AnimatorValues>::Read(const Value& v, AnimatorValues& out, const ResolveContext&, std::string& error) {
    if (!v.IsMap()) return FieldDetail::Mismatch(v, "map of parameter names to values", error);
    // Names absent from the map keep their value: { "Lane": 2 } leaves IsTalking as it was.
    AnimatorValues read = out;  // starts from the current values: names must be declared
    const Value::Map& map = v.AsMap();
    for (size_t i = 0; i < map.keys.size(); ++i) {
        AnimatorParameter* p = nullptr;
        for (auto& item : read.items) {
            if (item.name == map.keys[i]) p = &item;
        }
        if (!p) {
            error = "no parameter " + map.keys[i] + " is declared";
            return false;
        }
        if (!ReadValue(map.values[i], *p, error)) return false;
    }
    out = std::move(read);
    return true;
}

Value FieldTraits<AnimatorValues>::Write(const AnimatorValues& in) {
    Value::Map map;
    for (auto& p : in.items) {
        map.keys.push_back(p.name);
        map.values.push_back(WriteValue(p));
    }
    return Value(std::move(map));
}
