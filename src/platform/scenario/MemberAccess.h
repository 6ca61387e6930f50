#pragma once
#include "engine/Value.h"

#include <string>
#include <string_view>

class Engine;
class ScenarioContext;
class TypeInfo;
struct FieldInfo;

// Reads, writes and calls `Component.member` on a scenario target: an object path
// ("/Canvas/Timer") or an object of the engine ("@GameController": each engine has its own); `Transform.member`
// is the object's own transform (position, rotation, localPosition, localRotation,
// localScale; rotations as Euler degrees). A member may
// index a list: `Level.ref_Level[2]`, or name one entry of a field that reads as a
// map: `Animator.param.IsTalking`. Every failure comes back as a message.
class MemberAccess {
public:
    // Resolves target and member; false with `error` set when either is missing.
    bool Resolve(const ScenarioContext& context, std::string_view target, std::string_view member, std::string& error);

    bool Read(Value& out, std::string& error) const;
    bool Write(const Value& value, std::string& error) const;
    bool Call(const std::vector<Value>& args, std::string& error) const;

private:
    const FieldInfo* FindField(std::string& key, std::string& error) const;
    Engine* engine = nullptr;  // of the scenario that resolved the target
    void* object = nullptr;
    const TypeInfo* type = nullptr;
    std::string memberName;
    int index = -1;  // list element, or -1 for the whole member
};
