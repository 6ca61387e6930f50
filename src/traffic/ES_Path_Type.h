#pragma once
#include "engine/Component.h"
#include "engine/FieldTraits.h"

// The side on which vehicles on this path overtake.
enum class PathType {
    Center = 0,
    Left = 1,
    Right = 2,
    NotSpecified = 3
};
template <>
struct EnumRange<PathType> {
    static constexpr int first = 0, last = 3;
};

// On every path object: `Center` lets each vehicle draw a side at random, `Left` and
// `Right` fix it, `NotSpecified` keeps whatever side the vehicle chose last.
class ES_Path_Type : public Component {
public:
    PathType m_PathType = PathType::Center;
};
