/*
 * Helpers shared by the field types that turn references into paths, copy runs of floats to and
 * from Value lists, and split "path#Type" text.
 */
#include "FieldTraits.h"

#include "Component.h"
#include "GameObject.h"

Value ReferencePath(const Object* target) {
    // A null target fails both casts and ends as a null Value, which the reference readers take as
    // "none".
    if (auto* object = dynamic_cast<const GameObject*>(target)) return Value(object->Path());
    if (auto* component = dynamic_cast<const Component*>(target)) return Value(component->gameObject().Path());
    return Value();
}

namespace FieldDetail {

// Elements are written as they pass, so a bad third item leaves the first two in `out`. Callers
// read into a temporary for that reason.
bool ReadVector(const Value& v, float* out, int count, std::string& error) {
    const std::string expected = "list of " + std::to_string(count) + " numbers";
    if (!v.IsList() || v.AsList().size() != static_cast<size_t>(count)) return Mismatch(v, expected, error);
    for (int i = 0; i < count; ++i) {
        const Value& item = v.AsList()[static_cast<size_t>(i)];
        if (!item.IsNumber()) return Mismatch(v, expected, error);
        if (!FitsFloat<float>(item.AsNumber())) return OutOfRange(v, expected + ", each finite", error);
        out[i] = static_cast<float>(item.AsNumber());
    }
    return true;
}

Value WriteVector(const float* in, int count) {
    Value::List list;
    for (int i = 0; i < count; ++i) list.emplace_back(static_cast<double>(in[i]));
    return Value(std::move(list));
}

std::string SplitTypeSuffix(std::string_view reference, std::string& typeName) {
    // "/UI/Timer#Text" splits into "/UI/Timer" and "Text". The first '#' decides, so an object
    // name containing one cannot be reached this way.
    const size_t hash = reference.find('#');
    if (hash == std::string_view::npos) {
        typeName.clear();
        return std::string(reference);
    }
    typeName = std::string(reference.substr(hash + 1));
    return std::string(reference.substr(0, hash));
}

}  // namespace FieldDetail
