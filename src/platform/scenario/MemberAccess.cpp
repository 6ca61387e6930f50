/*
 * Lets scenario commands reach a member by its written name. Resolve turns the target and the
 * member words into an object, its type, a member name and an optional list index; Read, Write and
 * Call then work on these, so they need a Resolve that succeeded. Fields travel as whole Values,
 * and a single map entry or list element is picked out of or put into that Value here. FieldInfo
 * is named from the scene's side: its `write` gets a Value from the field and its `read` sets the
 * field from one.
 */
#include "MemberAccess.h"

#include "ScenarioCommands.h"
#include "engine/GameObject.h"
#include "engine/GlobalObjects.h"
#include "engine/ResolveContext.h"
#include "engine/TypeInfo.h"
#include "engine/TypeTable.h"

#include <charconv>

namespace {
// Every object's transform, as scenarios read and place it: world and local, rotations
// as Euler degrees.
const auto transformTable = TypeTable<Transform>("Transform")
                                .Property<glm::vec3>(
                                    "position", [](const Transform& t) { return t.position(); },
                                    [](Transform& t, glm::vec3 world) { t.SetPosition(world); })
                                .Property<glm::quat>(
                                    "rotation", [](const Transform& t) { return t.rotation(); },
                                    [](Transform& t, glm::quat world) { t.SetRotation(world); })
                                .Property<glm::vec3>(
                                    "localPosition", [](const Transform& t) { return t.localPosition(); },
                                    [](Transform& t, glm::vec3 local) { t.SetLocalPosition(local); })
                                .Property<glm::quat>(
                                    "localRotation", [](const Transform& t) { return t.localRotation(); },
                                    [](Transform& t, glm::quat local) { t.SetLocalRotation(local); })
                                .Property<glm::vec3>(
                                    "localScale", [](const Transform& t) { return t.localScale(); },
                                    [](Transform& t, glm::vec3 local) { t.SetLocalScale(local); });
}  // namespace

// The first dot ends the type name, and later dots stay in the member: `Transform.position[1]`
// gives Transform, position and index 1, while `Animator.param.IsTalking` gives Animator and
// param.IsTalking. The engine's address is kept for Write and Call, so the engine must outlive
// this access.
bool MemberAccess::Resolve(const ScenarioContext& context, std::string_view target, std::string_view member,
                           std::string& error) {
    engine = &context.engine;
    const size_t dot = member.find('.');
    if (dot == std::string_view::npos) {
        error = "a member reads Component.member, got " + std::string(member);
        return false;
    }
    const std::string typeName(member.substr(0, dot));
    std::string_view name = member.substr(dot + 1);
    // -1 stands for "no index"; the reset keeps an index from an earlier Resolve out of this one.
    index = -1;
    if (const size_t open = name.find('['); open != std::string_view::npos && name.back() == ']') {
        std::string_view digits = name.substr(open + 1, name.size() - open - 2);
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
        // The digits must be used up to the bracket: [], [1x] and numbers too large for int are
        // refused. So is [-1], which would otherwise read as no index.
        if (ec != std::errc() || end != digits.data() + digits.size() || index < 0) {
            error = "bad list index in " + std::string(member);
            return false;
        }
        name = name.substr(0, open);
    }
    memberName = std::string(name);

    // An @ names an object outside the scene tree; the rest of the word is looked up without it.
    if (target.starts_with("@")) {
        GlobalObjects::Target global = GlobalObjects::Find(context.engine, target.substr(1));
        if (!global.object) {
            error = "no process-wide object " + std::string(target);
            return false;
        }
        object = global.object;
        type = global.type;
        // The type written in the scenario has to fit the object found, even though the name after
        // the @ already identifies it.
        if (!type || !type->IsA(typeName)) {
            error = std::string(target) + " is not a " + typeName;
            return false;
        }
        return true;
    }
    GameObject* found = context.FindObject(target);
    if (!found) {
        error = "no object at " + std::string(target);
        return false;
    }
    // The transform is a member of the object, not found by the component search below, so it gets
    // its own case and the type name used in the table above.
    if (typeName == "Transform") {
        object = &found->transform;
        type = TypeInfo::Find("Transform");
        return true;
    }
    Component* component = found->GetComponentByType(typeName);
    if (!component) {
        error = "no " + typeName + " on " + std::string(target);
        return false;
    }
    object = component;
    // The type is taken from the component found and not from the written name.
    type = component->typeInfo();
    return true;
}

// `field.key` names one entry of a field that reads as a map (`Animator.param.IsTalking`).
const FieldInfo* MemberAccess::FindField(std::string& key, std::string& error) const {
    key.clear();
    // The full name is tried first, so a field with a dot in its own name wins over a map entry.
    // An empty key tells the callers that the whole field is meant.
    if (const FieldInfo* field = type->FindField(memberName)) return field;
    const size_t dot = memberName.find('.');
    const FieldInfo* field = dot == std::string::npos ? nullptr : type->FindField(memberName.substr(0, dot));
    if (!field) {
        error = type->name + " has no field " + memberName;
        return nullptr;
    }
    key = memberName.substr(dot + 1);
    const Value whole = field->write(object);
    // The entry must already exist. Read follows Find's pointer without a check and Write replaces
    // values without adding keys; both depend on this test.
    if (!whole.IsMap() || !whole.Find(key)) {
        error = type->name + "." + memberName.substr(0, dot) + " has no entry " + key;
        return nullptr;
    }
    return field;
}

bool MemberAccess::Read(Value& out, std::string& error) const {
    std::string key;
    const FieldInfo* field = FindField(key, error);
    if (!field) return false;
    out = field->write(object);
    if (!key.empty()) {
        // The entry lives inside `out`, so it is copied first; assigning it directly would
        // overwrite the map while reading from it. The list element below is handled the same way.
        Value entry = *out.Find(key);
        out = std::move(entry);
    }
    if (index < 0) return true;
    // The index is checked against the list as it is now, since its length can change between
    // Resolve and Read.
    if (!out.IsList() || static_cast<size_t>(index) >= out.AsList().size()) {
        error = type->name + "." + memberName + " has no element " + std::to_string(index);
        return false;
    }
    Value element = out.AsList()[static_cast<size_t>(index)];
    out = std::move(element);
    return true;
}

bool MemberAccess::Write(const Value& value, std::string& error) const {
    std::string key;
    const FieldInfo* field = FindField(key, error);
    if (!field) return false;
    // Without a key or an index the given value replaces the field as a whole.
    Value whole = value;
    if (!key.empty()) {
        // Only that entry changes: the field is written back whole with it replaced.
        whole = field->write(object);
        Value::Map map = whole.AsMap();
        for (size_t i = 0; i < map.keys.size(); ++i) {
            if (map.keys[i] == key) map.values[i] = value;
        }
        whole = Value(std::move(map));
    } else if (index >= 0) {
        // Fields are set whole, so one element means read, change, write back: setting
        // `position[1]` to 5 on 1, 2, 3 stores 1, 5, 3 through the ordinary setter.
        whole = field->write(object);
        if (!whole.IsList() || static_cast<size_t>(index) >= whole.AsList().size()) {
            error = type->name + "." + memberName + " has no element " + std::to_string(index);
            return false;
        }
        whole.AsList()[static_cast<size_t>(index)] = value;
    }
    // The field converts the value and may refuse it; its own message is kept, with the type and
    // member put in front.
    if (!field->read(object, whole, ResolveContext::Runtime(*engine), error)) {
        error = type->name + "." + memberName + ": " + error;
        return false;
    }
    return true;
}

// Operations are looked up apart from fields, by the full member name, so a name that works with
// Read need not work here.
bool MemberAccess::Call(const std::vector<Value>& args, std::string& error) const {
    const OperationInfo* op = type->FindOperation(memberName);
    if (!op) {
        error = type->name + " has no operation " + memberName;
        return false;
    }
    if (!op->call(object, args, ResolveContext::Runtime(*engine), error)) {
        error = type->name + "." + memberName + ": " + error;
        return false;
    }
    return true;
}
