#pragma once
#include "engine/FieldTraits.h"

#include <string>

// A picture shown by an image: an image file under the content folder ("ui/on.png"),
// or a named placeholder written in place as {"name": "on"} until the art exists.
// Two sprites are the same picture when their names are equal.
struct Sprite {
    std::string name;      // the asset path, or the placeholder's name; empty: no picture
    bool inPlace = false;  // a placeholder, not a file

    explicit operator bool() const { return !name.empty(); }
    bool operator==(const Sprite& other) const { return name == other.name; }
};

template <>
struct FieldTraits<Sprite> {
    static std::string Name() { return "sprite"; }
    static bool Read(const Value& v, Sprite& out, const ResolveContext& ctx, std::string& error);
    static Value Write(const Sprite& in);
};
