/*
 * Converts axis locks between a bit mask and the list of names used in serialized values. Reading
 * accepts single axes and group names and merges their bits; writing uses single axes only. Both
 * work from one table, whose order matters.
 */
#include "BodyConstraints.h"

namespace {
struct Named {
    const char* name;
    unsigned flags;
};

// Single axes first: writing walks this prefix.
constexpr Named names[] = {
    {"FreezePositionX", BodyConstraints::FreezePositionX},
    {"FreezePositionY", BodyConstraints::FreezePositionY},
    {"FreezePositionZ", BodyConstraints::FreezePositionZ},
    {"FreezeRotationX", BodyConstraints::FreezeRotationX},
    {"FreezeRotationY", BodyConstraints::FreezeRotationY},
    {"FreezeRotationZ", BodyConstraints::FreezeRotationZ},
    {"FreezePosition", BodyConstraints::FreezePosition},
    {"FreezeRotation", BodyConstraints::FreezeRotation},
    {"FreezeAll", BodyConstraints::FreezeAll},
};
// Must equal the number of single-axis entries at the front of the table; a new one goes before
// the groups and raises this.
constexpr int singleAxes = 6;
}  // namespace

// Zero stands for an unknown name, so no table entry may have empty flags.
unsigned BodyConstraints::FlagsOf(const std::string& name) {
    for (const Named& n : names) {
        if (name == n.name) return n.flags;
    }
    return 0;
}

bool FieldTraits<BodyConstraints>::Read(const Value& v, BodyConstraints& out, const ResolveContext&,
                                        std::string& error) {
    if (!v.IsList()) return FieldDetail::Mismatch(v, Name(), error);
    unsigned bits = 0;
    for (const Value& item : v.AsList()) {
        const unsigned flags = item.IsString() ? BodyConstraints::FlagsOf(item.AsString()) : 0;
        if (flags == 0) {
            error = "unknown axis lock " + item.ToText() +
                    " (expected FreezePositionX/Y/Z, FreezeRotationX/Y/Z, "
                    "FreezePosition, FreezeRotation or FreezeAll)";
            return false;
        }
        bits |= flags;
    }
    // Assigned only after the whole list was accepted, so an error leaves `out` untouched. An
    // empty list means no locks.
    out.bits = bits;
    return true;
}

Value FieldTraits<BodyConstraints>::Write(const BodyConstraints& in) {
    Value::List list;
    for (int i = 0; i < singleAxes; ++i) {
        if (in.bits & names[i].flags) list.emplace_back(names[i].name);
    }
    return Value(std::move(list));
}
