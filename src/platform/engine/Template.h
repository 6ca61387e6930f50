#pragma once
#include "FieldTraits.h"
#include "ObjectDef.h"

#include <memory>
#include <string>

class Engine;
class GameObject;
class Scene;

// A template (prefab) a scene file declares, or a template file under the content
// folder. Scene fields name it: "coin" (declared by the scene) or "templates/coin.json".
struct Template {
    std::string name;
    std::shared_ptr<const ObjectDef> def;

    explicit operator bool() const { return static_cast<bool>(def); }

    // Objects templates may add to one scene in one frame, and objects a scene may
    // hold for a template to add more: a template that copies itself grows no further.
    static constexpr size_t maxObjectsPerFrame = 10000;
    static constexpr size_t maxObjectsPerScene = 100000;

    // Creates a copy in `engine`'s current scene, or under `parent` (in its scene) when
    // given. Its fields are set before its Awake runs. Returns null (and logs) when it
    // cannot be built or when the copy would go over either budget.
    GameObject* Instantiate(Engine& engine, GameObject* parent = nullptr) const;
    GameObject* Instantiate(GameObject& parent) const;

private:
    bool WithinBudget(Scene& target, size_t count, long frame) const;
};

template <>
struct FieldTraits<Template> {
    static std::string Name() { return "template name"; }
    static bool Read(const Value& v, Template& out, const ResolveContext& ctx, std::string& error) {
        if (v.IsNull() || (v.IsString() && v.AsString().empty())) {
            out = {};
            return true;
        }
        if (!v.IsString()) return FieldDetail::Mismatch(v, Name(), error);
        auto def = ctx.ResolveTemplate(v.AsString(), error);
        if (!def) return false;
        out = {v.AsString(), std::move(def)};
        return true;
    }
    static Value Write(const Template& in) { return in ? Value(in.name) : Value(); }
};
