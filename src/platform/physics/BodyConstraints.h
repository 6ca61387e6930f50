#pragma once
#include "engine/FieldTraits.h"

#include <string>

// Per-axis locks of a rigid body, about the world axes. A locked position axis keeps
// the body's coordinate on that axis; a locked rotation axis stops turning about it.
// Scene form: a list of names, e.g. ["FreezePositionX", "FreezeRotationY"]; the
// shorthands "FreezePosition", "FreezeRotation" and "FreezeAll" stand for three or six
// of them; [] locks nothing. It reads back as the list of the single-axis names.
struct BodyConstraints {
    static constexpr unsigned FreezePositionX = 1u << 0;
    static constexpr unsigned FreezePositionY = 1u << 1;
    static constexpr unsigned FreezePositionZ = 1u << 2;
    static constexpr unsigned FreezeRotationX = 1u << 3;
    static constexpr unsigned FreezeRotationY = 1u << 4;
    static constexpr unsigned FreezeRotationZ = 1u << 5;
    static constexpr unsigned FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ;
    static constexpr unsigned FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ;
    static constexpr unsigned FreezeAll = FreezePosition | FreezeRotation;

    unsigned bits = 0;

    static BodyConstraints None() { return {}; }
    static BodyConstraints All() { return {FreezeAll}; }

    bool Has(unsigned flags) const { return (bits & flags) == flags; }
    // True when moving along world axis `axis` (0 x, 1 y, 2 z) is locked.
    bool PositionLocked(int axis) const { return (bits & (FreezePositionX << axis)) != 0; }
    bool RotationLocked(int axis) const { return (bits & (FreezeRotationX << axis)) != 0; }
    bool operator==(const BodyConstraints&) const = default;

    // The flags of one name ("FreezePositionX", "FreezeAll", ...); 0 when unknown.
    static unsigned FlagsOf(const std::string& name);
};

template <>
struct FieldTraits<BodyConstraints> {
    static std::string Name() { return "list of axis locks (\"FreezePositionX\" ... \"FreezeAll\")"; }
    static bool Read(const Value& v, BodyConstraints& out, const ResolveContext&, std::string& error);
    static Value Write(const BodyConstraints& in);
};
