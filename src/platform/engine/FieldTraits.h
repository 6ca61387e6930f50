#pragma once
#include "Ref.h"
#include "ResolveContext.h"
#include "Transform.h"
#include "TypeInfo.h"
#include "Value.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

class Component;
class GameObject;

// How each field type reads from and writes to a Value. Specialise `FieldTraits<T>`
// to make a new type usable in type tables:
//   static std::string Name();                  // for messages
//   static bool Read(const Value&, T&, const ResolveContext&, std::string& error);
//   static Value Write(const T&);
template <class T, class Enable = void>
struct FieldTraits;

namespace FieldDetail {
inline bool Mismatch(const Value& v, const std::string& expected, std::string& error) {
    error = "expected " + expected + ", got " + v.KindName() + " " + v.ToText();
    return false;
}
inline bool OutOfRange(const Value& v, const std::string& range, std::string& error) {
    error = "out of range: " + v.ToText() + " (expected " + range + ")";
    return false;
}
// True when the whole number `n` is a value of the integer type T.
template <class T>
bool FitsInteger(double n) {
    // Both bounds are exact in a double: the minimum is a power of two, the maximum + 1 too.
    constexpr double low = static_cast<double>(std::numeric_limits<T>::min());
    constexpr double highPlusOne = static_cast<double>(std::numeric_limits<T>::max() / 2 + 1) * 2.0;
    return n >= low && n < highPlusOne;
}
// True when `n` is finite in the floating type T.
template <class T>
bool FitsFloat(double n) {
    return std::isfinite(n) && std::abs(n) <= static_cast<double>(std::numeric_limits<T>::max());
}
template <class T>
std::string IntegerRange() {
    return "an integer from " + std::to_string(std::numeric_limits<T>::min()) + " to " +
           std::to_string(std::numeric_limits<T>::max());
}
bool ReadVector(const Value& v, float* out, int count, std::string& error);
Value WriteVector(const float* in, int count);
std::string SplitTypeSuffix(std::string_view reference, std::string& typeName);
}  // namespace FieldDetail

template <>
struct FieldTraits<bool> {
    static std::string Name() { return "boolean"; }
    static bool Read(const Value& v, bool& out, const ResolveContext&, std::string& error) {
        if (!v.IsBool()) return FieldDetail::Mismatch(v, Name(), error);
        out = v.AsBool();
        return true;
    }
    static Value Write(const bool& in) { return Value(in); }
};

// Numbers must fit the field: integers are whole and within the type's range, floating
// fields finite in their own precision (1e300 is no float). Out-of-range content would
// otherwise turn into INT_MIN, infinity or undefined behaviour further on.
template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
    static std::string Name() { return std::is_integral_v<T> ? "integer" : "number"; }
    static bool Read(const Value& v, T& out, const ResolveContext&, std::string& error) {
        if (!v.IsNumber()) return FieldDetail::Mismatch(v, Name(), error);
        const double n = v.AsNumber();
        if constexpr (std::is_integral_v<T>) {
            if (n != std::floor(n)) return FieldDetail::Mismatch(v, Name(), error);
            if (!FieldDetail::FitsInteger<T>(n))
                return FieldDetail::OutOfRange(v, FieldDetail::IntegerRange<T>(), error);
        } else if (!FieldDetail::FitsFloat<T>(n)) {
            return FieldDetail::OutOfRange(v, "a finite number", error);
        }
        out = static_cast<T>(n);
        return true;
    }
    static Value Write(const T& in) { return Value(static_cast<double>(in)); }
};

// The integer values an enum field accepts: specialise beside the enum,
//   template <> struct EnumRange<UIFader::FADE> { static constexpr int first = 0, last = 1; };
// Any other number is refused, so no field ever holds a value the enum does not have.
template <class E>
struct EnumRange;

template <class E>
struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
    static std::string Name() {
        return "integer from " + std::to_string(EnumRange<E>::first) + " to " + std::to_string(EnumRange<E>::last);
    }
    static bool Read(const Value& v, E& out, const ResolveContext& ctx, std::string& error) {
        int n = 0;
        if (!FieldTraits<int>::Read(v, n, ctx, error)) return FieldDetail::Mismatch(v, Name(), error);
        if (n < EnumRange<E>::first || n > EnumRange<E>::last) return FieldDetail::Mismatch(v, Name(), error);
        out = static_cast<E>(n);
        return true;
    }
    static Value Write(const E& in) { return Value(static_cast<int>(in)); }
};

template <>
struct FieldTraits<std::string> {
    static std::string Name() { return "string"; }
    static bool Read(const Value& v, std::string& out, const ResolveContext&, std::string& error) {
        if (v.IsNull()) {
            out.clear();
            return true;
        }
        if (!v.IsString()) return FieldDetail::Mismatch(v, Name(), error);
        out = v.AsString();
        return true;
    }
    static Value Write(const std::string& in) { return Value(in); }
};

template <int N>
struct FieldTraits<glm::vec<N, float, glm::defaultp>> {
    using Vec = glm::vec<N, float, glm::defaultp>;
    static std::string Name() { return "list of " + std::to_string(N) + " numbers"; }
    static bool Read(const Value& v, Vec& out, const ResolveContext&, std::string& error) {
        Vec tmp;
        if (!FieldDetail::ReadVector(v, &tmp[0], N, error)) return false;
        out = tmp;
        return true;
    }
    static Value Write(const Vec& in) { return FieldDetail::WriteVector(&in[0], N); }
};

// Rotations read and write as Euler degrees [x, y, z].
template <>
struct FieldTraits<glm::quat> {
    static std::string Name() { return "Euler angles [x, y, z]"; }
    static bool Read(const Value& v, glm::quat& out, const ResolveContext& ctx, std::string& error) {
        glm::vec3 euler;
        if (!FieldTraits<glm::vec3>::Read(v, euler, ctx, error)) return false;
        out = Transform::FromEuler(euler);
        return true;
    }
    static Value Write(const glm::quat& in) { return FieldTraits<glm::vec3>::Write(Transform::ToEuler(in)); }
};

// The path of a referenced object or of a component's object; null for none.
Value ReferencePath(const Object* target);

// The reference traits below reach objects through `Deferred<T>::Object` (GameObject,
// named through T) so that this header needs only GameObject's declaration; its
// definition is needed where a reference field is read or written (TypeTable.h has it).
namespace FieldDetail {
template <class T>
struct Deferred {
    using Object = GameObject;
};
}  // namespace FieldDetail

// An object reference: the object's absolute path, or null / "" for none.
template <class G>
struct FieldTraits<Ref<G>, std::enable_if_t<std::is_same_v<G, GameObject>>> {
    static std::string Name() { return "object path"; }
    static bool Read(const Value& v, Ref<G>& out, const ResolveContext& ctx, std::string& error) {
        if (v.IsNull() || (v.IsString() && v.AsString().empty())) {
            out = nullptr;
            return true;
        }
        if (!v.IsString()) return FieldDetail::Mismatch(v, Name(), error);
        G* found = ctx.ResolveObject(v.AsString());
        if (!found) {
            error = "dangling reference: no object at " + v.AsString();
            return false;
        }
        out = found;
        return true;
    }
    static Value Write(const Ref<G>& in) { return in ? Value(in->Path()) : Value(); }
};

// A component reference: the path of its object, optionally with "#Type" to pick
// one component type explicitly ("/UI/Timer#Text").
template <class T>
struct FieldTraits<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    static std::string Name() {
        const TypeInfo* info = TypeInfo::ForComponent(typeid(T));
        return (info ? info->name : std::string("component")) + " reference";
    }
    static bool Read(const Value& v, Ref<T>& out, const ResolveContext& ctx, std::string& error) {
        if (v.IsNull() || (v.IsString() && v.AsString().empty())) {
            out = nullptr;
            return true;
        }
        if (!v.IsString()) return FieldDetail::Mismatch(v, Name(), error);
        std::string typeName;
        const std::string path = FieldDetail::SplitTypeSuffix(v.AsString(), typeName);
        typename FieldDetail::Deferred<T>::Object* object = ctx.ResolveObject(path);
        T* found = nullptr;
        if (object) {
            found = typeName.empty() ? object->template GetComponent<T>()
                                     : dynamic_cast<T*>(object->GetComponentByType(typeName));
        }
        if (!found) {
            error = "dangling reference: no " + Name() + " at " + v.AsString();
            return false;
        }
        out = found;
        return true;
    }
    static Value Write(const Ref<T>& in) { return in ? Value(in->gameObject().Path()) : Value(); }
};

template <class T>
struct FieldTraits<std::vector<T>> {
    static std::string Name() { return "list of " + FieldTraits<T>::Name(); }
    static bool Read(const Value& v, std::vector<T>& out, const ResolveContext& ctx, std::string& error) {
        if (!v.IsList()) return FieldDetail::Mismatch(v, Name(), error);
        std::vector<T> items(v.AsList().size());
        for (size_t i = 0; i < items.size(); ++i) {
            if (!FieldTraits<T>::Read(v.AsList()[i], items[i], ctx, error)) {
                error = "[" + std::to_string(i) + "]: " + error;
                return false;
            }
        }
        out = std::move(items);
        return true;
    }
    static Value Write(const std::vector<T>& in) {
        Value::List list;
        for (const T& item : in) list.push_back(FieldTraits<T>::Write(item));
        return Value(std::move(list));
    }
};
