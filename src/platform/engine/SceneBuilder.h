#pragma once
#include "ObjectDef.h"

#include <string>
#include <vector>

class GameObject;
class ResolveContext;
class Scene;

// Creates objects from definitions in two passes: first every object and component
// (so that references can point anywhere), then every field. Each problem is added
// to `errors` as "FILE: OBJECT-PATH: Type.field: message"; callers discard the
// result when any was added, so nothing is ever half-loaded.
class SceneBuilder {
public:
    SceneBuilder(std::string file, std::vector<std::string>& errors) : file(std::move(file)), errors(errors) {}

    // Creates `def` as a root of `scene` (or a child of `parent`); fields wait for `ApplyFields`.
    GameObject* Create(const ObjectDef& def, Scene& scene, GameObject* parent = nullptr);
    void ApplyFields(const ResolveContext& context);

    // Builds a whole scene file's objects into `scene`, then checks every template it
    // declares by building a throwaway copy. True when nothing was wrong.
    static bool BuildScene(const SceneDef& def, Scene& scene, const std::string& file,
                           std::vector<std::string>& errors);

private:
    struct Pending {
        class Component* component;
        const class TypeInfo* type;
        const ComponentDef* def;
        std::string objectPath;
    };
    void Fail(const std::string& where, const std::string& field, const std::string& message);

    std::string file;
    std::vector<std::string>& errors;
    std::vector<Pending> pending;
};
