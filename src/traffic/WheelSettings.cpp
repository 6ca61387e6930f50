/*
 * Converts the wheel records to and from scene values through two templates that take a list of
 * name and member pairs. Each field is handed to the FieldTraits of its own type, so reading
 * WheelSettings descends into FrontWheel and RearWheel through the same code. Reading and writing
 * share the pairs, which keeps the names they use identical.
 */
#include "WheelSettings.h"

#include "physics/PhysicsWheel.h"

#include <tuple>

namespace {
// A record is a map of its fields by name; every key must be one of them, and a field
// left out keeps its value. Nothing is changed when any field is refused.
template <class Record, class... Members>
bool ReadRecord(const Value& v, Record& out, const ResolveContext& ctx, std::string& error, const std::string& typeName,
                std::pair<const char*, Members Record::*>... members) {
    if (!v.IsMap()) return FieldDetail::Mismatch(v, typeName, error);
    // Fields are read into a copy that replaces `out` only at the end, so a refusal halfway leaves
    // `out` untouched and absent fields keep their present values.
    Record result = out;
    const Value::Map& map = v.AsMap();
    for (size_t i = 0; i < map.keys.size(); ++i) {
        bool known = false, ok = true;
        auto readOne = [&](auto member) {
            // Called for every member in turn. Once one has matched the key, `known` makes the
            // remaining calls do nothing, so `ok` keeps the result of the matching read.
            if (known || map.keys[i] != member.first) return;
            known = true;
            ok = FieldTraits<std::remove_reference_t<decltype(result.*member.second)>>::Read(
                map.values[i], result.*member.second, ctx, error);
        };
        (readOne(members), ...);
        if (!known) {
            error = typeName + " has no field " + map.keys[i];
            return false;
        }
        if (!ok) {
            // Each level puts its key in front, so a bad nested value reports a path such as
            // "m_frontwheel: m_frontwheelcollider: " followed by the reason.
            error = map.keys[i] + ": " + error;
            return false;
        }
    }
    out = std::move(result);
    return true;
}

template <class Record, class... Members>
Value WriteRecord(const Record& in, std::pair<const char*, Members Record::*>... members) {
    Value::Map map;
    auto writeOne = [&](auto member) {
        // Keys and values are parallel lists, so both must grow together. Their order follows the
        // argument order.
        map.keys.emplace_back(member.first);
        map.values.push_back(FieldTraits<std::remove_cvref_t<decltype(in.*member.second)>>::Write(in.*member.second));
    };
    (writeOne(members), ...);
    return Value(std::move(map));
}

const auto frontCollider = std::pair("m_frontwheelcollider", &FrontWheel::m_frontwheelcollider);
const auto frontMeshes = std::pair("m_frontwheelmeshes", &FrontWheel::m_frontwheelmeshes);
const auto rearCollider = std::pair("m_rearwheelcollider", &RearWheel::m_rearwheelcollider);
const auto rearMeshes = std::pair("m_rearwheelmeshes", &RearWheel::m_rearwheelmeshes);
const auto front = std::pair("m_frontwheel", &WheelSettings::m_frontwheel);
const auto rear = std::pair("m_rearwheel", &WheelSettings::m_rearwheel);
}  // namespace

bool FieldTraits<FrontWheel>::Read(const Value& v, FrontWheel& out, const ResolveContext& ctx, std::string& error) {
    return ReadRecord(v, out, ctx, error, Name(), frontCollider, frontMeshes);
}
Value FieldTraits<FrontWheel>::Write(const FrontWheel& in) { return WriteRecord(in, frontCollider, frontMeshes); }

bool FieldTraits<RearWheel>::Read(const Value& v, RearWheel& out, const ResolveContext& ctx, std::string& error) {
    return ReadRecord(v, out, ctx, error, Name(), rearCollider, rearMeshes);
}
Value FieldTraits<RearWheel>::Write(const RearWheel& in) { return WriteRecord(in, rearCollider, rearMeshes); }

bool FieldTraits<WheelSettings>::Read(const Value& v, WheelSettings& out, const ResolveContext& ctx,
                                      std::string& error) {
    return ReadRecord(v, out, ctx, error, Name(), front, rear);
}
Value FieldTraits<WheelSettings>::Write(const WheelSettings& in) { return WriteRecord(in, front, rear); }
