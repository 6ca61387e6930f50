#pragma once
// Settings files and assets (a JSON object read into a Value, see JsonValue.h) read
// their members with the scene loader's own field types, so that a value is accepted
// or refused exactly as it would be in a scene, with the same message.
#include "FieldTraits.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>

namespace ValueFields {

// Member `key` of `object` into `out` through FieldTraits<T>. An absent member leaves
// `out` as it is and counts as read unless `required`. A member that does not fit
// leaves `out` as it is: false with "key: why" in `error`.
template <class T>
bool Read(const Value& object, std::string_view key, T& out, std::string& error, bool required = false) {
    const Value* value = object.Find(key);
    if (!value) {
        if (required) error = std::string(key) + ": missing";
        return !required;
    }
    T read = out;
    if (!FieldTraits<T>::Read(*value, read, ResolveContext(), error)) {
        error = std::string(key) + ": " + error;
        return false;
    }
    out = std::move(read);
    return true;
}

// True when `object` is a map whose members are all among `known`; otherwise false
// with "expected a JSON object" or "unknown field NAME" in `error`.
inline bool OnlyKnown(const Value& object, std::initializer_list<std::string_view> known, std::string& error) {
    if (!object.IsMap()) {
        error = "expected a JSON object";
        return false;
    }
    for (const std::string& key : object.AsMap().keys) {
        if (std::find(known.begin(), known.end(), key) == known.end()) {
            error = "unknown field " + key;
            return false;
        }
    }
    return true;
}

}  // namespace ValueFields
