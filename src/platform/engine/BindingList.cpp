/*
 * Runs a list of scene bindings and code listeners, and converts the bindings to and from their
 * scene form. Read checks target, component type, operation and argument count up front, but a
 * binding keeps only the object reference and two names. Invoke therefore resolves the component
 * and operation again on each run, since objects can go away in between. Listeners never pass
 * through Read or Write.
 */
#include "BindingList.h"

#include "DevLog.h"
#include "GameObject.h"
#include "TypeInfo.h"

void BindingList::Invoke() const {
    auto calls = bindings;  // a call may change the list it came from
    // Because this is a copy too, a listener added during the run waits for the next Invoke, and
    // one removed during it is still called.
    auto code = listeners;
    for (const Binding& b : calls) {
        GameObject* target = b.target.Get();
        Component* component = target ? target->GetComponentByType(b.typeName) : nullptr;
        const OperationInfo* op = component ? component->typeInfo()->FindOperation(b.operation) : nullptr;
        // One check covers three cases: the object is gone, it no longer has that component, or
        // the type has no such operation. The remaining bindings still run.
        if (!op) {
            DevLog::Error("Binding " + b.typeName + "." + b.operation + ": its target is gone");
            continue;
        }
        std::vector<Value> args;
        if (b.arg) args.push_back(*b.arg);
        std::string error;
        if (!op->call(component, args, ResolveContext::Runtime(component->engine()), error)) {
            DevLog::Error("Binding " + b.typeName + "." + b.operation + ": " + error);
        }
    }
    for (auto& listener : code) listener();
}

bool FieldTraits<BindingList>::Read(const Value& v, BindingList& out, const ResolveContext& ctx, std::string& error) {
    if (!v.IsList()) return FieldDetail::Mismatch(v, Name(), error);
    // Filled on the side and moved into `out` only at the end, so a failure at any item leaves the
    // caller's bindings as they were.
    std::vector<BindingList::Binding> bindings;
    for (size_t i = 0; i < v.AsList().size(); ++i) {
        const Value& item = v.AsList()[i];
        const std::string at = "[" + std::to_string(i) + "]: ";
        const Value* target = item.Find("target");
        const Value* call = item.Find("call");
        if (!target || !target->IsString() || !call || !call->IsString()) {
            error = at + "a binding needs \"target\" and \"call\" strings";
            return false;
        }
        const std::string& callName = call->AsString();
        // The first dot splits the name: in "TopBar.ButtonClicked" it is at index 6, so the type
        // is characters 0 to 5 and the operation starts at 7.
        const size_t dot = callName.find('.');
        if (dot == std::string::npos) {
            error = at + "\"call\" must read Type.Operation, got " + callName;
            return false;
        }
        BindingList::Binding binding;
        binding.typeName = callName.substr(0, dot);
        binding.operation = callName.substr(dot + 1);
        GameObject* object = ctx.ResolveObject(target->AsString());
        if (!object) {
            error = at + "dangling reference: no object at " + target->AsString();
            return false;
        }
        Component* component = object->GetComponentByType(binding.typeName);
        if (!component) {
            error = at + "dangling reference: no " + binding.typeName + " at " + target->AsString();
            return false;
        }
        const OperationInfo* op = component->typeInfo()->FindOperation(binding.operation);
        if (!op) {
            error = at + binding.typeName + " has no operation " + binding.operation;
            return false;
        }
        if (const Value* arg = item.Find("arg")) binding.arg = *arg;
        // A binding carries at most one argument, so an operation taking two or more is refused
        // whether or not "arg" is given.
        if (op->arity != (binding.arg ? 1u : 0u)) {
            error = at + callName + " takes " + std::to_string(op->arity) + " argument(s)";
            return false;
        }
        binding.target = object;
        bindings.push_back(std::move(binding));
    }
    // Replaces the bindings only; listeners already added in code stay.
    out.bindings = std::move(bindings);
    return true;
}

Value FieldTraits<BindingList>::Write(const BindingList& in) {
    Value::List list;
    for (auto& b : in.bindings) {
        Value::Map map;
        map.keys = {"target", "call"};
        map.values = {b.target ? Value(b.target->Path()) : Value(), Value(b.typeName + "." + b.operation)};
        if (b.arg) {
            map.keys.push_back("arg");
            map.values.push_back(*b.arg);
        }
        list.emplace_back(std::move(map));
    }
    return Value(std::move(list));
}
