#pragma once
#include "engine/FieldTraits.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

#include <vector>

class PhysicsWheel;

// Which wheels of a traffic vehicle get motor torque.
enum class DriveType {
    four = 0,
    front = 1,
    rear = 2
};
template <>
struct EnumRange<DriveType> {
    static constexpr int first = 0, last = 2;
};

// The front physics wheels and their visible meshes, same length and order.
struct FrontWheel {
    std::vector<Ref<PhysicsWheel>> m_frontwheelcollider;
    std::vector<Ref<GameObject>> m_frontwheelmeshes;
};

// The rear physics wheels and their visible meshes, same length and order.
struct RearWheel {
    std::vector<Ref<PhysicsWheel>> m_rearwheelcollider;
    std::vector<Ref<GameObject>> m_rearwheelmeshes;
};

// A traffic vehicle's wheels. Scene form:
//   "m_wheelsettings": { "m_frontwheel": { "m_frontwheelcollider": ["./WheelFL", ...],
//                                          "m_frontwheelmeshes": ["./MeshFL", ...] },
//                        "m_rearwheel": { "m_rearwheelcollider": [...], "m_rearwheelmeshes": [...] } }
struct WheelSettings {
    FrontWheel m_frontwheel;
    RearWheel m_rearwheel;
};

template <>
struct FieldTraits<FrontWheel> {
    static std::string Name() { return "FrontWheel record"; }
    static bool Read(const Value& v, FrontWheel& out, const ResolveContext& ctx, std::string& error);
    static Value Write(const FrontWheel& in);
};

template <>
struct FieldTraits<RearWheel> {
    static std::string Name() { return "RearWheel record"; }
    static bool Read(const Value& v, RearWheel& out, const ResolveContext& ctx, std::string& error);
    static Value Write(const RearWheel& in);
};

template <>
struct FieldTraits<WheelSettings> {
    static std::string Name() { return "WheelSettings record"; }
    static bool Read(const Value& v, WheelSettings& out, const ResolveContext& ctx, std::string& error);
    static Value Write(const WheelSettings& in);
};
