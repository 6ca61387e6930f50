#pragma once
#include "engine/FieldTraits.h"

#include <string>
#include <string_view>
#include <vector>

// The parameters of an animator: named bools, triggers, integers and floats.
struct AnimatorParameter {
    enum class Kind {
        Bool,
        Trigger,
        Int,
        Float
    };
    std::string name;
    Kind kind = Kind::Bool;
    double value = 0.0;  // bools and triggers: 0 or 1
};

// The declarations, as scenes write them: each name with its kind, optionally with a
// starting value: { "IsTalking": "bool", "call": "trigger", "Lane": "int",
//                   "Speed": { "type": "float", "default": 1.5 } }
struct AnimatorParameters {
    std::vector<AnimatorParameter> items;

    AnimatorParameter* Find(std::string_view name);
    const AnimatorParameter* Find(std::string_view name) const;
};

// The current values by name ({ "IsTalking": true, "Lane": 2 }), which scenarios read as
// `Animator.param.NAME` and may set; every name must be declared and every value fit its kind.
struct AnimatorValues {
    std::vector<AnimatorParameter> items;
};

template <>
struct FieldTraits<AnimatorParameters> {
    static std::string Name() { return "parameter declarations"; }
    static bool Read(const Value& v, AnimatorParameters& out, const ResolveContext&, std::string& error);
    static Value Write(const AnimatorParameters& in);
};

template <>
struct FieldTraits<AnimatorValues> {
    static std::string Name() { return "parameter values"; }
    static bool Read(const Value& v, AnimatorValues& out, const ResolveContext&, std::string& error);
    static Value Write(const AnimatorValues& in);
};
