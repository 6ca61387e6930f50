#pragma once
#include "engine/FieldTraits.h"

// The kind of reward a daily bonus day shows. Every claim pays gold, whatever the kind.
enum class item_Type {
    None = 0,
    Coins = 1,
    Cash = 2,
    Gems = 3,
    Medikit = 4,
    Armors = 5,
    Missiles = 6,
    AirStrikes = 7
};

// Scenes name the kind ("Coins"); its number (1) reads too.
template <>
struct FieldTraits<item_Type> {
    static std::string Name() { return "item_Type (None, Coins, Cash, Gems, Medikit, Armors, Missiles, AirStrikes)"; }
    static bool Read(const Value& v, item_Type& out, const ResolveContext& ctx, std::string& error);
    static Value Write(const item_Type& in);
};
