#pragma once
#include "FieldTraits.h"
#include "Ref.h"
#include "Value.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class GameObject;

// A list of calls made when something happens (a button's clicks, a slider's
// changes): bindings from the scene file, each naming a target object and one of
// its type table's operations with an optional argument, then listeners added in code.
// Scene form: [{ "target": "/Canvas/TopBar", "call": "TopBar.ButtonClicked", "arg": "Gift" }]
class BindingList {
public:
    struct Binding {
        Ref<GameObject> target;
        std::string typeName;
        std::string operation;
        std::optional<Value> arg;
    };

    std::vector<Binding> bindings;

    void AddListener(std::function<void()> listener) { listeners.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners.clear(); }
    // Makes every call, bindings first, in order. A binding whose target is gone
    // logs an error and is skipped.
    void Invoke() const;
    size_t Count() const { return bindings.size() + listeners.size(); }

private:
    std::vector<std::function<void()>> listeners;
};

template <>
struct FieldTraits<BindingList> {
    static std::string Name() { return "list of bindings"; }
    static bool Read(const Value& v, BindingList& out, const ResolveContext& ctx, std::string& error);
    static Value Write(const BindingList& in);
};
